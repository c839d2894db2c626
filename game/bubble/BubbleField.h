#pragma once

#include "engine/core/Types.h"
#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleGeometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

// The board of a bubble game and its ball sprites on the scene's layer, with the lines play is measured by. A ball
// sprite with the tag 1000 + cell exists exactly where ballGrid is positive. Distances are layer units.
class BubbleField final {
public:
    explicit BubbleField(eng::Node& layer) : m_layer(layer) {}

    BubbleBoard board;
    BubbleGeometry geometry;  // ballSize, rowHeight, gridLeftX, gridTopY
    float cannonBaseY = 0.0f;
    float shooterLineY = 0.0f;  // the lose line
    float warnLineY = 0.0f;
    float readyCenterY = 0.0f;
    eng::Vec2 currentBallPos;
    eng::Vec2 nextBallPos;
    eng::Sprite* topBar = nullptr;       // the level game's bar the board hangs from; it sinks with the board
    eng::Sprite* warningLine = nullptr;  // blinks at the lose line while the lowest ball is near it

    eng::Vec2 getBallPosition(int row, int column) const;
    eng::Vec2 cellPosition(int cell) const;
    // The ball sprite of a cell (tag 1000 + cell), null when there is none or the cell is -1.
    eng::Sprite* ballSprite(int cell) const;
    bool hasBallSprite(int cell) const { return ballSprite(cell) != nullptr; }
    // A row's centre lies below winSize.height + 200 (the band the searches and effects look at).
    bool rowInVisibleBand(int row) const;
    // ... and, for the flush, above currentBallPos.y as well.
    bool rowInFlushBand(int row) const;
    // A ball sprite "bubble_<value>.png" scaled by width, at the cell's position, z 1, tagged for the cell; the cell's
    // ballGrid and ballLogic take the value.
    eng::Sprite* addBallSprite(int cell, int value);
    // The sprite shows "bubble_<value>.png" at the scale fScaleX * fScaleRetina.
    void showBallImage(eng::Sprite* sprite, int value) const;
    // Removes the ball sprite of the cell if it exists.
    void removeBallSprite(int cell);
    // A new waiting ball from the colours on the board (rebuilt by getBallTypes), drawn from the game's random
    // source.
    int dealBall() const;

private:
    eng::Node& m_layer;
};
