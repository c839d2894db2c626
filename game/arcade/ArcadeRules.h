#pragma once

// The rules the runners and the flying game share, free of the engine. Distances are design points of the scene
// layer; the clock is the frame: the ground and the obstacles move a fixed number of points per frame update.

// The pony's tag is the tap gate.
inline constexpr int kPonyTapsIgnored = 1;
inline constexpr int kPonyWaiting = -1;
inline constexpr int kPonyRunning = 0;

// The ground is four tiles of this width, taken round one after another.
inline constexpr float kArcadeTileWidth = 1024.0f;

// A tile is taken round when its x (its centre, after this frame's move) is at or left of this.
bool arcadeTileOffScreen(float x, float i5Width);
// Where a tile goes: tile 1 beyond tile 4, which moves `speed` later in the same frame; tiles 2..4 right after the
// tile before them.
float arcadeTileRecycleX(int k, float precedingTileX, float speed, float i5Width);
// An obstacle is taken round, before this frame's move, when its x is left of this.
bool arcadeObstacleOffScreen(float x, float i5Width);

// The heart's opacity (0..255) when it is put up: only offered while a life is missing.
int arcadeHeartOpacity(int totalLife);

// Percent of the level bar that completes the level.
inline bool arcadeLevelDone(float barPercent) {
    return barPercent >= 100.0f;
}
