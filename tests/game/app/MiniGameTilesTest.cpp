// The mini-game menu's tile table: which tile tag shows which mini-game number on which page and place, and the
// picture and unlock key of a number.
#include <gtest/gtest.h>

#include <set>

#include "game/app/MiniGameTiles.h"

namespace {

TEST(MiniGameTilesTest, EveryTagHasItsNumberPageAndPlace) {
    struct Row {
        int tag;
        int number;
        int page;
        float x;
        float y;
    };
    // Tags and numbers differ in places: tag 2 shows number 3, tag 5 number 2 and tag 8 number 6.
    // Pages hold three tags each, so tag 5 is on page (5 - 1) / 3 = 1, and the three places repeat
    // on every page.
    const Row rows[] = {
        {1, 1, 0, 327, 558}, {2, 3, 0, 709, 558}, {3, 4, 0, 512, 226}, {4, 5, 1, 327, 558}, {5, 2, 1, 709, 558},
        {6, 7, 1, 512, 226}, {7, 8, 2, 327, 558}, {8, 6, 2, 709, 558}, {9, 9, 2, 512, 226},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        const MiniGameTile* byTag = miniGameTileOfTag(row.tag);
        // Stops the test before a null tile is read below.
        ASSERT_NE(byTag, nullptr);
        EXPECT_EQ(byTag->number, row.number);
        EXPECT_EQ(byTag->page, row.page);
        EXPECT_EQ(byTag->x, row.x);
        EXPECT_EQ(byTag->y, row.y);
        // Compares pointers: both lookups must lead to the same table entry, not to equal copies.
        EXPECT_EQ(miniGameTileOfNumber(row.number), byTag);
    }
}

TEST(MiniGameTilesTest, TheTableIsOrderedByTagAndUsesEveryNumberOnce) {
    std::set<int> numbers;
    int tag = 1;
    for (const MiniGameTile& tile : miniGameTiles()) {
        // Tags must run 1, 2, 3 and so on without a gap, in the order of the table.
        EXPECT_EQ(tile.tag, tag++);
        numbers.insert(tile.number);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(MiniGameTilesTest, NumbersAndTagsOutsideOneToNineHaveNoTile) {
    for (int outside : {-1, 0, 10}) {
        EXPECT_EQ(miniGameTileOfTag(outside), nullptr) << outside;
        EXPECT_EQ(miniGameTileOfNumber(outside), nullptr) << outside;
    }
}

TEST(MiniGameTilesTest, PictureAndKeyAreNamedByTheNumber) {
    EXPECT_EQ(miniGameTilePicture(2), "minigame_level_use_2.png");
    EXPECT_EQ(miniGameOpenKey(9), "Minigame_Open_9");
}

}  // namespace
