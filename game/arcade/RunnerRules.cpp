/*
 * Holds the two runner tables and the rules RunnerGame asks for art, taps, recycling and hearts.
 * The functions keep no state: the jump and lap counters belong to the caller and are changed
 * through references.
 */
#include "game/arcade/RunnerRules.h"

#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"

namespace {

// The heart is offered at every fourth count of the lap counter, which skips one count when it is.
constexpr int kHeartLapPeriod = 4;

// The last two values keep icon and bar in step: 3.63 points for 1 %, like 1.089 points for 0.3 %
// per frame.
const RunnerTable kRace{
    "Race_View",
    6,
    &RV_setting,
    &pixColor_RV,
    {"RV_Object_2.png", "RV_Object_1.png", "RV_Object_2.png"},
    {0.0f, -100.0f, -200.0f, -300.0f, -400.0f, -500.0f},
    1.0f,
    3.63f,
};

const RunnerTable kJump{
    "Jump_View",
    7,
    &JV_setting,
    &pixColor_JV,
    {"JV_Object_1.png", "JV_Object_2.png", "JV_Object_3.png"},
    {-50.0f, -200.0f, -350.0f, -500.0f, -650.0f, -800.0f},
    0.0f,
    0.0f,
};

}  // namespace

const RunnerTable& raceTable() {
    return kRace;
}

const RunnerTable& jumpTable() {
    return kJump;
}

std::string runnerObstacleArt(const RunnerTable& table, int k) {
    // Even is tested first, so obstacle 6 gets art 1, not 2.
    if (k % 2 == 0) {
        return table.obstacleArt[1];
    }
    return table.obstacleArt[k % 3 == 0 ? 2 : 0];
}

std::string runnerUnlockKey(const RunnerTable& table) {
    return miniGameOpenKey(table.miniGameNumber);
}

RunnerTap runnerTap(int ponyTag, int& jumpCounter) {
    if (ponyTag == kPonyTapsIgnored) {
        return RunnerTap::Nothing;
    }
    if (ponyTag == kPonyWaiting) {
        return RunnerTap::Start;
    }
    ++jumpCounter;
    if (jumpCounter == 1) {
        return RunnerTap::FirstJump;
    }
    return jumpCounter == 2 ? RunnerTap::SecondJump : RunnerTap::Nothing;
}

float runnerObstacleRecycleX(int k, float precedingObstacleX, float i5Width) {
    return precedingObstacleX + kRunnerObstacleSpacing - (k == 1 ? i5Width : 0.0f);
}

bool runnerHeartLap(int& lapCounter) {
    ++lapCounter;
    if (lapCounter % kHeartLapPeriod != 0) {
        return false;
    }
    // Call 4 leaves the counter at 5, so call 7 reaches 8: hearts come three calls apart.
    ++lapCounter;
    return true;
}
