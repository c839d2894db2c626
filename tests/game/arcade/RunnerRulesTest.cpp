// The runners' rules without the engine: the twins' table, the tap gate and its jump window, taking tiles and
// obstacles round, the heart's laps, and how fast the level bar fills.
#include "game/arcade/RunnerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/Globals.h"

// Pins the values in which the two tables differ. A change to either table has to be repeated
// here, because the expected values are written out and not computed from the table.
TEST(RunnerRulesTest, TheTwinsDifferInArtCoinRowUnlockAndBarRewardOnly) {
    const std::vector<std::string> race = {"RV_Object_2.png", "RV_Object_1.png", "RV_Object_2.png", "RV_Object_1.png",
                                           "RV_Object_2.png", "RV_Object_1.png", "RV_Object_2.png", "RV_Object_1.png",
                                           "RV_Object_2.png", "RV_Object_1.png"};
    const std::vector<std::string> jump = {"JV_Object_1.png", "JV_Object_2.png", "JV_Object_3.png", "JV_Object_2.png",
                                           "JV_Object_1.png", "JV_Object_2.png", "JV_Object_1.png", "JV_Object_2.png",
                                           "JV_Object_3.png", "JV_Object_2.png"};
    // Obstacles are counted from 1 and the lists from 0, so obstacle 3 is checked against entry 2:
    // RV_Object_2.png for the race, JV_Object_3.png for the jump.
    for (int k = 1; k <= kRunnerObstacles; ++k) {
        EXPECT_EQ(runnerObstacleArt(raceTable(), k), race[static_cast<size_t>(k - 1)]) << k;
        EXPECT_EQ(runnerObstacleArt(jumpTable(), k), jump[static_cast<size_t>(k - 1)]) << k;
    }
    EXPECT_EQ(runnerUnlockKey(raceTable()), "Minigame_Open_6");
    EXPECT_EQ(runnerUnlockKey(jumpTable()), "Minigame_Open_7");
    // Addresses are compared, not values: each table must point at its own game's global, and a
    // mix-up would show even while both globals hold the same number.
    EXPECT_EQ(raceTable().panelGlobal, &RV_setting);
    EXPECT_EQ(jumpTable().panelGlobal, &JV_setting);
    EXPECT_EQ(raceTable().collisionGlobal, &pixColor_RV);
    EXPECT_EQ(jumpTable().collisionGlobal, &pixColor_JV);
    for (int tag = 1; tag <= kRunnerTileChildren; ++tag) {
        const auto i = static_cast<size_t>(tag - 1);
        // The race row starts at 0 and steps by 100 (0, -100, -200); the jump row starts at -50
        // and steps by 150 (-50, -200, -350).
        EXPECT_EQ(raceTable().coinRowX[i], -100.0f * static_cast<float>(tag - 1));
        EXPECT_EQ(jumpTable().coinRowX[i], -50.0f - 150.0f * static_cast<float>(tag - 1));
    }
    EXPECT_EQ(raceTable().barPerPassedObstacle, 1.0f);
    EXPECT_EQ(raceTable().iconPerPassedObstacle, 3.63f);
    EXPECT_EQ(jumpTable().barPerPassedObstacle, 0.0f);
    EXPECT_EQ(jumpTable().iconPerPassedObstacle, 0.0f);
}

// While the pony runs, every tap listed raises the counter by one, even one that gives Nothing, so
// a late tap cannot bring a jump back. The starting tap leaves it at 0, which keeps the next tap a
// FirstJump.
TEST(RunnerRulesTest, TapGate) {
    struct Case {
        const char* what;
        int ponyTag;
        int counterBefore;
        RunnerTap tap;
        int counterAfter;
    };
    const std::vector<Case> cases = {
        {"walking in, blinking, fallen or done", kPonyTapsIgnored, 0, RunnerTap::Nothing, 0},
        {"taps ignored whatever the counter", kPonyTapsIgnored, 3, RunnerTap::Nothing, 3},
        {"waiting: the run starts", kPonyWaiting, 0, RunnerTap::Start, 0},
        {"on the ground", kPonyRunning, 0, RunnerTap::FirstJump, 1},
        {"second tap in the window", kPonyRunning, 1, RunnerTap::SecondJump, 2},
        {"third tap in the window", kPonyRunning, 2, RunnerTap::Nothing, 3},
        {"after the window closed", kPonyRunning, kJumpWindowClosed, RunnerTap::Nothing, 4},
        {"more taps in the air", kPonyRunning, 4, RunnerTap::Nothing, 5},
    };
    for (const Case& c : cases) {
        // runnerTap changes the counter it is given, so it gets a copy and the const case stays
        // intact.
        int counter = c.counterBefore;
        EXPECT_EQ(runnerTap(c.ponyTag, counter), c.tap) << c.what;
        EXPECT_EQ(counter, c.counterAfter) << c.what;
    }
}

TEST(RunnerRulesTest, TilesAndObstaclesAreTakenRoundOffTheSqueezedScreen) {
    const float i5 = 130.0f;
    // The two limits treat their edge differently: a tile is off at exactly -642, which is -512
    // less the 130 of i5, while an obstacle at exactly -180 still counts as on screen.
    EXPECT_FALSE(arcadeTileOffScreen(-641.9f, i5));
    EXPECT_TRUE(arcadeTileOffScreen(-642.0f, i5));
    EXPECT_FALSE(arcadeObstacleOffScreen(-180.0f, i5));
    EXPECT_TRUE(arcadeObstacleOffScreen(-180.1f, i5));
    // Tile 1 goes beyond tile 4, which moves the speed's 10 later in the frame: 884 apart; the others right after.
    EXPECT_EQ(arcadeTileRecycleX(1, 2454.0f, kRunnerSpeed, i5), 2454.0f + 1014.0f - 130.0f);
    // The other tiles go a plain 1024 beyond the given x, 500 to 1524, with neither i5 nor the
    // speed taken off.
    for (int k = 2; k <= kRunnerTiles; ++k) {
        EXPECT_EQ(arcadeTileRecycleX(k, 500.0f, kRunnerSpeed, i5), 1524.0f) << k;
    }
    // Obstacle 1 gives up i5 as well: 1024 - 130 = 894 beyond 9000. Obstacle 7 gets the full 1024.
    EXPECT_EQ(runnerObstacleRecycleX(1, 9000.0f, i5), 9894.0f);
    EXPECT_EQ(runnerObstacleRecycleX(7, 9000.0f, i5), 10024.0f);
}

TEST(RunnerRulesTest, TheHeartComesAtTheFourthSeventhTenthRecycleOfTileOne) {
    int laps = 0;
    std::vector<int> heartAt;
    for (int recycle = 1; recycle <= 13; ++recycle) {
        // The call itself moves laps on, so it must be made exactly once per recycle; a second
        // call would bring the heart early.
        if (runnerHeartLap(laps)) {
            heartAt.push_back(recycle);
        }
    }
    EXPECT_EQ(heartAt, (std::vector<int>{4, 7, 10, 13}));
    // The heart is hidden at four lives and fully opaque at any count from 0 to 3.
    EXPECT_EQ(arcadeHeartOpacity(4), 0);
    for (int lives : {0, 1, 2, 3}) {
        EXPECT_EQ(arcadeHeartOpacity(lives), 255) << lives;
    }
}

TEST(RunnerRulesTest, TheBarFillsAboutEighteenPercentASecondAndEndsTheLevelAtAHundred) {
    // 18 percent a second at 60 frames is 0.3 a frame, so an empty bar fills in about 5.6 seconds
    // without obstacle rewards.
    EXPECT_NEAR(kRunnerBarPerFrame * 60.0f, 18.0f, 1e-4f);
    // The pony marker rides the bar's 362 points from empty to full.
    EXPECT_NEAR(kRunnerIconPerFrame * 100.0f / kRunnerBarPerFrame, 363.0f, 0.1f);
    // A passed obstacle must push marker and bar in the same ratio as a frame does, or they drift
    // apart. Only the race is checked, since the jump's rewards are 0 and cannot be divided.
    EXPECT_NEAR(raceTable().iconPerPassedObstacle / raceTable().barPerPassedObstacle,
                kRunnerIconPerFrame / kRunnerBarPerFrame, 1e-3f);
    // The end is inclusive: exactly 100 finishes the level.
    EXPECT_FALSE(arcadeLevelDone(99.9f));
    EXPECT_TRUE(arcadeLevelDone(100.0f));
}
