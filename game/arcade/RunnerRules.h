#pragma once

#include <array>
#include <string>

#include "game/arcade/ArcadeRules.h"

class PixelCollision;
class setting_panel;

// The rules of the two runners (race and jump), free of the engine. Distances are design points, the clock is
// the frame: tiles and obstacles move a fixed number of points per frame update whatever its length.

// What the twins do differently; everything else is the same scene (RunnerGame).
struct RunnerTable {
    const char* name;                  // the scene class, for the log
    int miniGameNumber;                // index of the stored "Minigame_Open_%d" the level unlocks and the lives need
    setting_panel** panelGlobal;       // RV_setting or JV_setting
    PixelCollision** collisionGlobal;  // pixColor_RV or pixColor_JV
    std::array<const char*, 3> obstacleArt;  // see runnerObstacleArt
    std::array<float, 6> coinRowX;           // x in tile 4's own space of its children with tags 1..6
    float barPerPassedObstacle;              // percent
    float iconPerPassedObstacle;             // points
};

const RunnerTable& raceTable();
const RunnerTable& jumpTable();

inline constexpr int kRunnerTiles = 4;
inline constexpr int kRunnerObstacles = 10;
inline constexpr int kRunnerTileChildren = 6;
inline constexpr int kRunnerHeartTag = 3;

// Points per frame update. Slow enough that, with the obstacles 1024 apart, a child who taps once when an
// obstacle comes near (after a reaction of up to 0.4 s) clears it and lands well before the next one comes into
// sight: at 25 points a frame obstacles came every 0.68 s, shorter than a jump, and only exact double taps won.
inline constexpr float kRunnerSpeed = 10.0f;
inline constexpr float kRunnerBarPerFrame = 0.3f;     // percent
inline constexpr float kRunnerIconPerFrame = 1.089f;  // points: the bar's width over 100 % at 0.3 % a frame
inline constexpr float kRunnerObstacleSpacing = 1024.0f;
inline constexpr float kRunnerObstacleShiftAtStart = 100.0f;  // every (re)start pulls the obstacles this far left
inline constexpr float kRunnerCoinRowY = 620.0f;              // in tile 4's own space
inline constexpr int kRunnerHitTag = 5;                       // an obstacle that already hit the pony
inline constexpr int kRunnerLiveTag = 1;                      // an obstacle made live again by its recycle

// Obstacle k (1..10): race even k art 0, odd art 1; jump even k art 1, odd multiples of 3 art 2, others art 0.
std::string runnerObstacleArt(const RunnerTable& table, int k);
std::string runnerUnlockKey(const RunnerTable& table);

// Jump counter: 0 on the ground and ready, 1 after the first jump tap, 2 after a second one in the window, 3 once
// the window closes (and at entry); taps from then on count up without effect until the landing sets 0.
inline constexpr int kJumpWindowClosed = 3;
inline constexpr float kJumpWindowSeconds = 0.2f;

enum class RunnerTap {
    Nothing,
    Start,       // the first tap after the walk-in starts the run
    FirstJump,   // jump forward by 55, 150 high
    SecondJump,  // higher (230), from where the pony is
};
// What a tap does, counting it on the jump counter when the pony runs.
RunnerTap runnerTap(int ponyTag, int& jumpCounter);

// Where obstacle 1..10 goes when it is taken round (arcadeObstacleOffScreen).
float runnerObstacleRecycleX(int k, float precedingObstacleX, float i5Width);

// Counts a recycle of tile 1; true when this lap puts up tile 4's heart check (the 4th, 7th, 10th ... recycle).
bool runnerHeartLap(int& lapCounter);
