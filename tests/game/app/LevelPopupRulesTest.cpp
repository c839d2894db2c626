/*
 * Checks the level popup's rules as plain functions, without a scene: the random coins and stars,
 * the house and kind that follow a level kind, and the stars drawn.
 */
#include "game/app/LevelPopupRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(LevelPopupRules, CoinsAndStarsAreDrawnOverTheirWholeRange) {
    // The fixed seed makes the 2000 draws repeatable, and they are enough to meet all eleven coin
    // values.
    std::mt19937 generator(7);
    std::set<int> coins;
    std::set<int> stars;
    for (int i = 0; i < 2000; ++i) {
        coins.insert(drawLevelCoins(generator));
        stars.insert(drawLevelStars(generator));
    }
    EXPECT_EQ(coins, (std::set<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
    EXPECT_EQ(stars, (std::set<int>{2, 3}));
}

TEST(LevelPopupRules, HouseOpenedAndNextKind) {
    for (int kind = 1; kind <= 14; ++kind) {
        EXPECT_EQ(houseOpenedBy(kind), kind + 1);
        EXPECT_EQ(nextLevelKind(kind), kind + 1);
    }
    EXPECT_EQ(houseOpenedBy(15), 0);
    // Kind 15 is the last, so it opens no house and stays its own successor.
    EXPECT_EQ(nextLevelKind(15), 15);
    for (int kind : {-3, 0, 16}) {
        EXPECT_EQ(houseOpenedBy(kind), 0) << kind;
    }
    EXPECT_EQ(nextLevelKind(16), 16);
}

TEST(LevelPopupRules, StarsShownAndClamped) {
    EXPECT_FALSE(popupDrawsStars(11));
    EXPECT_TRUE(popupDrawsStars(4));
    EXPECT_TRUE(popupDrawsStars(15));
    const std::pair<int, int> clamps[] = {{-2, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {10, 3}};
    for (const auto& [count, shown] : clamps) EXPECT_EQ(clampStarCount(count), shown) << count;
}

}  // namespace
