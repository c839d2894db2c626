#include "game/arcade/ArcadeRules.h"

namespace {

constexpr int kFullLives = 4;
// The left edge, before the squeeze, beyond which an obstacle is out of sight.
constexpr float kObstacleOffScreenX = -50.0f;

}  // namespace

bool arcadeTileOffScreen(float x, float i5Width) {
    return x <= -kArcadeTileWidth / 2.0f - i5Width;
}

float arcadeTileRecycleX(int k, float precedingTileX, float speed, float i5Width) {
    if (k == 1) {
        return precedingTileX + (kArcadeTileWidth - speed) - i5Width;
    }
    return precedingTileX + kArcadeTileWidth;
}

bool arcadeObstacleOffScreen(float x, float i5Width) {
    return x < kObstacleOffScreenX - i5Width;
}

int arcadeHeartOpacity(int totalLife) {
    return totalLife == kFullLives ? 0 : 255;
}
