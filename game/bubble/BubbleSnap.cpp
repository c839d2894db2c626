/*
 * Turns positions into angles and angles into board cells, to decide where a moving ball comes to
 * rest. A ball touching another goes through getNearestValue, which compares its snapAngle with
 * the six neighbour directions; one passing over the top goes through topLandingColumn. Nothing
 * here keeps state or changes the board.
 */
#include "game/bubble/BubbleSnap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The constants of the game's angle arithmetic, kept as tuned so that whole-degree cuts land where play expects.
constexpr double kPi = 3.141592;
constexpr double kDegreesPerRadian = 57.29579;

int degreesOf(double radians) {
    return static_cast<int>(radians * 180.0 / kPi);
}

}  // namespace

float getDegreeTwoPoints(BubblePoint from, BubblePoint to) {
    const double dx = std::trunc(static_cast<double>(to.x) - from.x);
    const double dy = std::trunc(static_cast<double>(to.y) - from.y);
    double degrees = 0.0;
    // The dx == 0 cases avoid a division by zero, and since dx is already whole, dx >= 1 covers
    // the positive side. kPi is slightly below pi, so a point straight to the left gives 179.
    if (dy >= 0.0) {
        if (dx >= 1.0) degrees = std::atan(dy / dx) * kDegreesPerRadian;
        else if (dx == 0.0) degrees = 90.0;
        else degrees = (std::atan(dy / dx) + kPi) * kDegreesPerRadian;
    } else {
        if (dx >= 1.0) degrees = (std::atan(dy / dx) + 2.0 * kPi) * kDegreesPerRadian;
        else if (dx == 0.0) degrees = 270.0;
        else degrees = (std::atan(dy / dx) + kPi) * kDegreesPerRadian;
    }
    return static_cast<float>(std::trunc(degrees));
}

int snapAngle(float dx, float dy) {
    if (dx == 0.0f) return dy >= 0.0f ? 90 : 270;
    const double slope = std::atan(static_cast<double>(dy) / dx);
    // The quadrant is restored by hand because atan covers just -90 to 90: (-1, 1) gives 180 - 45
    // = 135 and (1, -1) gives 360 - 45 = 315.
    if (dy >= 0.0f) return dx > 0.0f ? degreesOf(slope) : 180 - degreesOf(std::fabs(slope));
    return dx > 0.0f ? 360 - degreesOf(std::fabs(slope)) : 180 + degreesOf(slope);
}

int getNearestValue(int cell, BubblePoint cellPos, BubblePoint ballPos, const BubbleCellTest& hasSprite) {
    const int angle = snapAngle(ballPos.x - cellPos.x, ballPos.y - cellPos.y);
    int best = 500;
    int result = BubbleBoard::kNoCell;
    for (int direction = 0; direction < 6; ++direction) {
        const int neighbour = BubbleBoard::getNextBallWithDirection(cell, direction);
        if (neighbour < 0 || hasSprite(neighbour)) continue;
        int gap = std::abs(angle - 60 * direction);
        // Direction d lies at 60 * d degrees, and the gap is taken the short way round: at 350
        // degrees direction 0 is 10 away, not 350, and beats direction 5 at 50.
        if (gap > 180) gap = 360 - gap;
        if (gap < best) {
            best = gap;
            result = neighbour;
        }
    }
    return result;
}

int topLandingColumn(float ballX, float gridLeftX, float ballSize) {
    const float offset = ballX - gridLeftX;
    int column = static_cast<int>(offset / ballSize);
    // With a ball size of 60 and an offset of 95, the division gives column 1 with 35 left over,
    // at least half a ball, so column 2 is chosen.
    if (offset - static_cast<float>(column) * ballSize >= ballSize / 2.0f) ++column;
    return std::clamp(column, 0, BubbleBoard::kColumns - 1);
}
