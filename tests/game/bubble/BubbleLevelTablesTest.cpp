// Every bubble layout and cat list keeps the rules the games rely on.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleLevelTables.h"
#include "game/bubble/BubbleSearch.h"

namespace {

// Levels count from 1 but the table from 0, so level 1 reads entry 0. Nothing is range-checked:
// callers keep level from 1 to kBubbleLevelCount, row below 40 and column below 10.
int value(int level, int row, int column) {
    return gLevelBallType[level - 1][row][column];
}

// Row 0 is the top, so the scan runs upwards from row 39 and the first ball it meets gives the
// answer. A layout without balls gives -1.
int lowestRow(int level) {
    for (int row = 39; row >= 0; --row) {
        for (int column = 0; column < 10; ++column) {
            if (value(level, row, column) != 0) return row;
        }
    }
    return -1;
}

// `kind` is asked about empty cells too, so it must turn down 0 itself or the count takes in
// holes.
int ballsOf(int level, bool (*kind)(int)) {
    int count = 0;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 10; ++column) count += kind(value(level, row, column)) ? 1 : 0;
    }
    return count;
}

// The row alone decides whether a slot is used; a negative row marks an empty one.
int catsOf(int level) {
    int count = 0;
    for (const auto& pair : gLevelTargetCatPos[level - 1]) count += pair[0] >= 0 ? 1 : 0;
    return count;
}

bool occupied(int v) {
    return v != 0;
}
bool coin(int v) {
    return v == kBallCoin;
}
// The value 0 passes because the caller tests every cell of a layout, not just those with balls.
bool gentle(int v) {
    return v == 0 || isColorBall(v) || v == kBallCoin || v == kBallBomb || v == kBallLightning;
}

TEST(BubbleLevelTables, ValuesAreLayoutValuesAndEveryLayoutHasAColourBall) {
    for (int level = 1; level <= kBubbleLevelCount; ++level) {
        SCOPED_TRACE(level);
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 10; ++column) {
                ASSERT_GE(value(level, row, column), 0);
                ASSERT_LE(value(level, row, column), 23);
            }
        }
        EXPECT_GT(ballsOf(level, isColorBall), 0);
    }
}

TEST(BubbleLevelTables, EveryBallOfEveryLayoutHangsFromRowZero) {
    for (int level = 1; level <= kBubbleLevelCount; ++level) {
        BubbleBoard board;
        board.loadLevel(level);
        EXPECT_TRUE(removeLooseBalls(board).empty()) << "level " << level;
        // This check is needed beside the one above: removeLooseBalls also returns an empty list
        // when row 0 holds no ball, so a layout hanging from nothing would pass that one.
        EXPECT_FALSE(board.isTopRowEmpty()) << "level " << level;
    }
}

TEST(BubbleLevelTables, LevelOneIsTheSmallFirstBoard) {
    const int topRows[4][10] = {{5, 5, 5, 3, 3, 3, 3, 1, 1, 1},
                                {5, 5, 0, 3, 3, 3, 1, 1, 1, 1},
                                {5, 5, 5, 0, 3, 3, 0, 1, 1, 3},
                                {5, 5, 0, 0, 0, 4, 4, 3, 3, 3}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) EXPECT_EQ(value(1, row, column), topRows[row][column]);
    }
    EXPECT_EQ(lowestRow(1), 8);
    // The four rows above hold 10 + 9 + 8 + 7 = 34 balls, which leaves 37 for rows 4 to 8. The
    // equal count of colour balls below means that no other kind occurs.
    EXPECT_EQ(ballsOf(1, occupied), 71);
    EXPECT_EQ(ballsOf(1, isColorBall), 71);
    EXPECT_EQ(ballsOf(1, coin), 0);
    EXPECT_GT(ballsOf(2, coin), 0) << "level 2 brings the first coin ball";
}

TEST(BubbleLevelTables, Level30AndEveryLevelFrom36But98ReachTheLastLayoutRow) {
    int reaching = 0;
    for (int level = 1; level <= kBubbleLevelCount; ++level) {
        // Levels 36 to 130 are 95 layouts; taking out 98 and adding 30 gives 95 again, the total
        // expected after the loop. That total also fails when levels are added at the end, even if
        // each one meets the rule.
        const bool expected = level == 30 || (level >= 36 && level != 98);
        EXPECT_EQ(lowestRow(level) == 39, expected) << "level " << level;
        reaching += lowestRow(level) == 39 ? 1 : 0;
    }
    EXPECT_EQ(reaching, 95);
}

TEST(BubbleLevelTables, TheFirstTenLevelsAreSmallBoardsOfFewColoursAndFriendlyBalls) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        EXPECT_LE(lowestRow(level), 12);
        // A new set for each level, so colours do not add up across levels. Level 1 already shows
        // 1, 3, 4 and 5 in its top four rows, which is the full limit of four.
        std::set<int> colours;
        for (int row = 0; row < 40; ++row) {
            for (int column = 0; column < 10; ++column) {
                const int v = value(level, row, column);
                EXPECT_TRUE(gentle(v)) << v;
                if (isColorBall(v)) colours.insert(v);
            }
        }
        EXPECT_LE(colours.size(), 4u);
    }
}

TEST(BubbleLevelTables, CatsSitOnDistinctBallsAndGrowInNumberWithTheLevel) {
    // Pairs are (row, column) and are compared slot by slot, so reordering the list fails even
    // with the same cats.
    const std::pair<int, int> firstCats[] = {{0, 7}, {3, 7}, {6, 1}};
    EXPECT_EQ(catsOf(1), 3);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(gLevelTargetCatPos[0][slot][0], firstCats[slot].first);
        EXPECT_EQ(gLevelTargetCatPos[0][slot][1], firstCats[slot].second);
    }
    for (int level = 1; level <= kBubbleLevelCount; ++level) {
        SCOPED_TRACE(level);
        // Level 1 has no level before it, and catsOf(0) would read in front of the table. Equal
        // numbers are fine; only a drop fails.
        if (level > 1) {
            EXPECT_GE(catsOf(level), catsOf(level - 1));
        }
        if (level >= 36) {
            EXPECT_GE(catsOf(level), 12);
            EXPECT_LE(catsOf(level), 13);
        }
        std::set<int> cells;
        for (const auto& pair : gLevelTargetCatPos[level - 1]) {
            if (pair[0] < 0) {
                EXPECT_EQ(pair[1], -1) << "an empty slot is (-1, -1)";
                continue;
            }
            // These are ASSERTs because the value lookup below would read outside the table with a
            // bad row or column.
            ASSERT_LT(pair[0], 40);
            ASSERT_GE(pair[1], 0);
            ASSERT_LT(pair[1], 10);
            EXPECT_TRUE(isColorBall(value(level, pair[0], pair[1]))) << pair[0] << ", " << pair[1];
            // With ten columns, row * 10 + column is different for every cell: (3, 7) becomes 37.
            // The insert reports false when the level already has a cat there.
            EXPECT_TRUE(cells.insert(pair[0] * 10 + pair[1]).second) << "two cats on one ball";
        }
    }
}

TEST(BubbleLevelTables, UnlockLevels) {
    EXPECT_EQ(characterUnlockLevel[0], 5);
    EXPECT_EQ(characterUnlockLevel[1], 15);
    EXPECT_EQ(characterUnlockLevel[2], 30);
    const int items[7] = {3, 5, 8, 12, 14, 17, 20};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(itemUnlockLevel[k], items[k]) << k;
}

}  // namespace
