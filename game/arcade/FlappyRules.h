#pragma once

#include <string>

#include "game/arcade/ArcadeRules.h"

// The rules of the flying game, free of the engine. Distances are design points of the scene layer, the clock is
// the frame: the ground and the obstacles move a fixed number of points per frame update whatever its length.

inline constexpr int kFlappyMiniGameNumber = 5;
inline constexpr int kFlappyTiles = 4;
inline constexpr int kFlappyObstacles = 10;
inline constexpr int kFlappyGroundObstacles = 5;  // 1..5 stand on the ground, 6..10 hang from the top
inline constexpr int kFlappyTileChildren = 3;     // two coins and, with tag 3, the heart
inline constexpr int kFlappyHeartTag = 3;
inline constexpr int kFlappyThemes = 3;

inline constexpr float kFlappySpeed = 8.0f;          // points per frame update of the ground
inline constexpr float kFlappyObstacleExtra = 1.0f;  // the obstacles move this much faster than the ground
inline constexpr float kFlappyLapSpeedUp = 5.0f;     // per lap of the unlocked mini-game

// Every accepted tap fills the bar by 1 % and moves the pony icon by its share of the bar's width.
inline constexpr float kFlappyBarPerTap = 1.0f;  // percent
// A tap lifts the pony only while it is at or below this height.
inline constexpr float kFlappyHighestLift = 700.0f;

// A closed range of whole numbers, both ends included.
struct FlappyRange {
    int low;
    int high;
};

// "Minigame_Open_5": the level unlocks it and the mini-game's speed-up and lives display need it.
std::string flappyUnlockKey();

// Art of day tile k and night tile k (1..4) and of obstacle k (1..10) in theme 1..3.
std::string flappyDayTileArt(int k);
std::string flappyNightTileArt(int k);
std::string flappyObstacleArt(int theme, int k);

// Obstacle k at entry: x from a random r in flappyObstacleStartSpread(k), y random in flappyObstacleStartY(k).
FlappyRange flappyObstacleStartSpread(int k);
float flappyObstacleStartX(int k, int r);
FlappyRange flappyObstacleStartY(int k);
// Whether obstacle k is drawn upside down, hanging from the top.
bool flappyObstacleHangs(int k);

// Taking obstacle k round: it goes after this one (1 after 5, 6 after 10, the others after the one before them), a
// random gap in flappyObstacleRecycleGap() to its right, less the squeeze's i5Width.
int flappyPrecedingObstacle(int k);
FlappyRange flappyObstacleRecycleGap();
float flappyObstacleRecycleX(float precedingX, int gap, float i5Width);

// The heights, in the night tile's own space, of its coins and heart in mini-game mode; x by tag 1..3.
FlappyRange flappyItemY(int theme);
float flappyItemX(int tag);

// The ground speed after a lap (a recycle of tile 1): only the unlocked mini-game speeds up, without limit.
float flappySpeedAfterLap(float speed, bool miniGame, bool unlocked);

// Asked after every tile recycle: while the lap counter (recycles of tile 1) is a multiple of 5 the day/night check
// runs, and the counter skips one; so it runs at the 5th, 9th, 13th ... recycle of tile 1.
bool flappyDayNightLap(int& lapCounter);
// After the check has counted it: even is night, odd is day.
inline bool flappyIsNight(int dayNightCounter) {
    return dayNightCounter % 2 == 0;
}

// What a touch does: the first tap starts the scroll, and any tap while the pony is low enough lifts it.
struct FlappyTap {
    bool start = false;
    bool lift = false;
};
FlappyTap flappyTap(int ponyTag, float ponyY);
