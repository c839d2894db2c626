// The flying game's rules without the engine: the art of each theme, where the obstacles start and where they are
// taken round, the coins' places, the speed-up, the day/night laps and the tap gate.
#include "game/arcade/FlappyRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The tile pictures depend only on whether k is odd or even. The obstacle tables are indexed with
// k - 1 and no bounds check, so a larger kFlappyObstacles needs longer tables here.
TEST(FlappyRulesTest, ArtByThemeAndIndex) {
    for (int k = 1; k <= kFlappyTiles; ++k) {
        EXPECT_EQ(flappyDayTileArt(k), k % 2 == 1 ? "FP_Bg_1_1.png" : "FP_Bg_2_1.png") << k;
        EXPECT_EQ(flappyNightTileArt(k), k % 2 == 1 ? "FP_NI8_BG_1_2.png" : "FP_NI8_BG_2_2.png") << k;
    }
    const std::vector<std::string> themeOne = {"1_1", "1_2", "1_1", "1_2", "1_1", "1_2", "1_1", "1_2", "1_1", "1_2"};
    // Five pictures repeat after the fifth obstacle, so the hanging row shows the same series as
    // the standing one: obstacles 2 and 7 both get 3_2.
    const std::vector<std::string> themeThree = {"3_1", "3_2", "3_3", "3_4", "3_5", "3_1", "3_2", "3_3", "3_4", "3_5"};
    for (int k = 1; k <= kFlappyObstacles; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        EXPECT_EQ(flappyObstacleArt(1, k), "FP_Obstracle_" + themeOne[i] + ".png") << k;
        EXPECT_EQ(flappyObstacleArt(3, k), "FP_Obstracle_" + themeThree[i] + ".png") << k;
        // Theme two also has five pictures, so its number is cut out of theme three's entry: for k
        // = 9, "3_4" leaves "4" and the file is FP_Obstracle_2_4.png.
        EXPECT_EQ(flappyObstacleArt(2, k), "FP_Obstracle_2_" + themeThree[i].substr(2) + ".png") << k;
        EXPECT_EQ(flappyObstacleHangs(k), k >= 6) << k;
    }
    EXPECT_EQ(flappyUnlockKey(), "Minigame_Open_5");
}

TEST(FlappyRulesTest, ObstaclesStartAlternatingBetweenGroundAndTop) {
    struct Case {
        int k;
        int r;
        float x;
    };
    // Ground: (r + 500) k - 500; top: r (k - 4) + 500 k - 3000.
    const std::vector<Case> cases = {
        {1, 220, 220.0f}, {1, 250, 250.0f}, {2, 220, 940.0f},  {5, 250, 3250.0f},
        {6, 220, 440.0f}, {6, 280, 560.0f}, {7, 220, 1160.0f}, {10, 280, 3680.0f},
    };
    // Obstacle 2 with r = 220 gives 720 * 2 - 500 = 940, and obstacle 7 gives 220 * 3 + 3500 -
    // 3000 = 1160. With one r for both rows, the hanging obstacle 6 at 440 lies between the
    // standing ones at 220 and 940.
    for (const Case& c : cases) {
        EXPECT_EQ(flappyObstacleStartX(c.k, c.r), c.x) << c.k << " " << c.r;
    }
    for (int k = 1; k <= kFlappyObstacles; ++k) {
        // The spread is the range for the r of the start formula, and the hanging row's is wider.
        const FlappyRange spread = flappyObstacleStartSpread(k);
        const FlappyRange y = flappyObstacleStartY(k);
        EXPECT_EQ(spread.low, 220) << k;
        EXPECT_EQ(spread.high, k <= 5 ? 250 : 280) << k;
        EXPECT_EQ(y.low, k <= 5 ? 0 : 760) << k;
        EXPECT_EQ(y.high, k <= 5 ? 50 : 850) << k;
    }
}

TEST(FlappyRulesTest, ObstaclesAreTakenRoundBehindTheLastOfTheirRow) {
    // Each row is a ring of its own: 1 follows 5 and 6 follows 10, so a standing obstacle is never
    // placed by a hanging one.
    const std::vector<int> preceding = {5, 1, 2, 3, 4, 10, 6, 7, 8, 9};
    for (int k = 1; k <= kFlappyObstacles; ++k) {
        EXPECT_EQ(flappyPrecedingObstacle(k), preceding[static_cast<size_t>(k - 1)]) << k;
    }
    EXPECT_EQ(flappyObstacleRecycleGap().low, 500);
    EXPECT_EQ(flappyObstacleRecycleGap().high, 600);
    // 370..470 right of the one before it under the squeeze.
    EXPECT_EQ(flappyObstacleRecycleX(1000.0f, 500, 130.0f), 1370.0f);
    // The squeeze is taken off the gap once: 1000 + 600 - 130 = 1470.
    EXPECT_EQ(flappyObstacleRecycleX(1000.0f, 600, 130.0f), 1470.0f);
    // The ground is the runners': tile 1 goes beyond tile 4 less this frame's step.
    EXPECT_EQ(arcadeTileRecycleX(1, 2000.0f, 13.0f, 130.0f), 2000.0f + 1011.0f - 130.0f);
}

TEST(FlappyRulesTest, CoinsAndHeartFloatAtTheirThemesHeight) {
    // The three places are 295 apart, and x does not depend on the theme; only the height does.
    EXPECT_EQ(flappyItemX(1), 280.0f);
    EXPECT_EQ(flappyItemX(2), 575.0f);
    EXPECT_EQ(flappyItemX(3), 870.0f);
    for (int theme : {1, 3}) {
        EXPECT_EQ(flappyItemY(theme).low, 340) << theme;
        EXPECT_EQ(flappyItemY(theme).high, 355) << theme;
    }
    EXPECT_EQ(flappyItemY(2).low, 300);
    EXPECT_EQ(flappyItemY(2).high, 320);
}

TEST(FlappyRulesTest, OnlyTheUnlockedMiniGameSpeedsUpAndWithoutLimit) {
    struct Case {
        const char* what;
        bool miniGame;
        bool unlocked;
        float after;
    };
    // Both flags are needed for the step from 8 to 13; the second and third rows each set just one
    // of them.
    const std::vector<Case> cases = {
        {"level", false, false, 8.0f},
        {"level after the unlock", false, true, 8.0f},
        {"mini-game still locked", true, false, 8.0f},
        {"unlocked mini-game", true, true, 13.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(flappySpeedAfterLap(kFlappySpeed, c.miniGame, c.unlocked), c.after) << c.what;
    }
    // A cap anywhere on the way would show in the sum: 8 + 100 * 5 = 508.
    float speed = kFlappySpeed;
    for (int lap = 0; lap < 100; ++lap) {
        speed = flappySpeedAfterLap(speed, true, true);
    }
    EXPECT_EQ(speed, 508.0f);
}

TEST(FlappyRulesTest, DayAndNightTurnAtTheFifthRecycleOfTileOneThenEveryFourth) {
    int laps = 0;
    int checks = 0;
    std::vector<int> checkAt;
    std::vector<bool> night;
    for (int recycle = 1; recycle <= 17; ++recycle) {
        // The lap is counted before the check, which puts the first check at recycle 5.
        ++laps;
        if (flappyDayNightLap(laps)) {
            checkAt.push_back(recycle);
            // The check counter rises only when a check is due, so the calls see 1, 2, 3 and 4,
            // and the even ones are night.
            night.push_back(flappyIsNight(++checks));
        }
    }
    EXPECT_EQ(checkAt, (std::vector<int>{5, 9, 13, 17}));
    EXPECT_EQ(night, (std::vector<bool>{false, true, false, true})) << "the first check fades to the day it is";
    // With all four lives the heart stays invisible; with one missing it is fully opaque.
    EXPECT_EQ(arcadeHeartOpacity(4), 0);
    EXPECT_EQ(arcadeHeartOpacity(3), 255);
}

TEST(FlappyRulesTest, TapGate) {
    struct Case {
        const char* what;
        int ponyTag;
        float ponyY;
        bool start;
        bool lift;
    };
    // The ceiling is inclusive, 700 lifts and 700.5 does not, and there is no lower bound: a pony
    // at -200 can still be caught. The tag decides the rest: a waiting pony gets start and lift
    // from the same tap, and kPonyTapsIgnored refuses both, whatever the height.
    const std::vector<Case> cases = {
        {"waiting: the first tap starts and lifts", kPonyWaiting, 380.0f, true, true},
        {"flying", kPonyRunning, 380.0f, false, true},
        {"at the ceiling", kPonyRunning, 700.0f, false, true},
        {"above it", kPonyRunning, 700.5f, false, false},
        {"dropping off the bottom", kPonyRunning, -200.0f, false, true},
        {"crashed or over", kPonyTapsIgnored, 380.0f, false, false},
    };
    for (const Case& c : cases) {
        const FlappyTap tap = flappyTap(c.ponyTag, c.ponyY);
        EXPECT_EQ(tap.start, c.start) << c.what;
        EXPECT_EQ(tap.lift, c.lift) << c.what;
    }
}
