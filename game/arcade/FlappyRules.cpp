/*
 * Works out the flying game's numbers and picture names without keeping state: where obstacles
 * enter and re-enter, when the speed and the time of day change, and what a tap does. Callers draw
 * random values from the ranges given here and pass them back in. Just flappyDayNightLap changes
 * something, its caller's lap counter.
 */
#include "game/arcade/FlappyRules.h"

#include <array>
#include <cstdio>

#include "game/app/MiniGameTiles.h"

namespace {

// The tiles' coins and heart stand at these x of the tile.
constexpr std::array<float, kFlappyTileChildren> kItemX{280.0f, 575.0f, 870.0f};
constexpr int kDayNightPeriod = 5;

// The first obstacles come in a little closer than the ones taken round later.
constexpr float kGroundStartStep = 500.0f;
constexpr float kHangingStartStep = 500.0f;
constexpr float kHangingStartOffset = 3000.0f;

std::string numbered(int first, int second) {
    char name[40];
    std::snprintf(name, sizeof name, "FP_Obstracle_%d_%d.png", first, second);
    return name;
}

}  // namespace

std::string flappyUnlockKey() {
    return miniGameOpenKey(kFlappyMiniGameNumber);
}

std::string flappyDayTileArt(int k) {
    return k % 2 == 1 ? "FP_Bg_1_1.png" : "FP_Bg_2_1.png";
}

std::string flappyNightTileArt(int k) {
    return k % 2 == 1 ? "FP_NI8_BG_1_2.png" : "FP_NI8_BG_2_2.png";
}

std::string flappyObstacleArt(int theme, int k) {
    if (theme == 1) {
        return numbered(1, k % 2 == 1 ? 1 : 2);
    }
    // A hanging obstacle wears the picture of the ground obstacle five before it.
    return numbered(theme, flappyObstacleHangs(k) ? k - kFlappyGroundObstacles : k);
}

FlappyRange flappyObstacleStartSpread(int k) {
    return flappyObstacleHangs(k) ? FlappyRange{220, 280} : FlappyRange{220, 250};
}

// Ground obstacle 1 enters at r itself and obstacle 2 at 2r + 500, so r = 230 gives 230 and 960.
// Hanging obstacle 6 enters at 2r and 7 at 3r + 500: 460 and 1190.
float flappyObstacleStartX(int k, int r) {
    const float fk = static_cast<float>(k);
    const float fr = static_cast<float>(r);
    if (flappyObstacleHangs(k)) {
        return fr * (fk - 4.0f) + kHangingStartStep * fk - kHangingStartOffset;
    }
    return (fr + kGroundStartStep) * fk - kGroundStartStep;
}

FlappyRange flappyObstacleStartY(int k) {
    return flappyObstacleHangs(k) ? FlappyRange{760, 850} : FlappyRange{0, 50};
}

bool flappyObstacleHangs(int k) {
    return k > kFlappyGroundObstacles;
}

int flappyPrecedingObstacle(int k) {
    if (k == 1) {
        return kFlappyGroundObstacles;
    }
    if (k == kFlappyGroundObstacles + 1) {
        return kFlappyObstacles;
    }
    return k - 1;
}

FlappyRange flappyObstacleRecycleGap() {
    return {500, 600};
}

float flappyObstacleRecycleX(float precedingX, int gap, float i5Width) {
    return precedingX + static_cast<float>(gap) - i5Width;
}

FlappyRange flappyItemY(int theme) {
    return theme == 2 ? FlappyRange{300, 320} : FlappyRange{340, 355};
}

// The tag must be 1 to 3, as it indexes the table directly.
float flappyItemX(int tag) {
    return kItemX[static_cast<size_t>(tag - 1)];
}

float flappySpeedAfterLap(float speed, bool miniGame, bool unlocked) {
    return miniGame && unlocked ? speed + kFlappyLapSpeedUp : speed;
}

bool flappyDayNightLap(int& lapCounter) {
    // At 5 the check runs and leaves 6, so later recycles of the other tiles don't repeat it; the
    // next match is 10, four laps on.
    if (lapCounter % kDayNightPeriod != 0) {
        return false;
    }
    ++lapCounter;
    return true;
}

FlappyTap flappyTap(int ponyTag, float ponyY) {
    if (ponyTag == kPonyTapsIgnored) {
        return {};
    }
    // One tap can do both: a waiting pony at exactly 700 starts the scroll and is lifted.
    return {ponyTag == kPonyWaiting, ponyY <= kFlappyHighestLift};
}
