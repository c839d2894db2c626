/*
 * Ties the logical board to the ball sprites on the layer. A sprite is found again by its tag,
 * made from the cell number, so there is no table of pointers to keep in step; addBallSprite sets
 * sprite, tag and board value together. Positions come from the geometry at the time of the call,
 * so a change of gridTopY affects later results but does not move sprites already placed.
 */
#include "game/bubble/BubbleField.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleTags.h"
#include "game/bubble/CommonUtiles.h"

namespace {

std::string ballImage(int value) {
    return "bubble_" + std::to_string(value) + ".png";
}

}  // namespace

eng::Vec2 BubbleField::getBallPosition(int row, int column) const {
    const BubblePoint p = geometry.getBallPosition(row, column);
    return {p.x, p.y};
}

eng::Vec2 BubbleField::cellPosition(int cell) const {
    return getBallPosition(BubbleBoard::rowOf(cell), BubbleBoard::columnOf(cell));
}

eng::Sprite* BubbleField::ballSprite(int cell) const {
    if (cell < 0 || cell >= BubbleBoard::kCells) {
        return nullptr;
    }
    return dynamic_cast<eng::Sprite*>(m_layer.getChildByTag(BubbleTags::kBallTagBase + cell));
}

bool BubbleField::rowInVisibleBand(int row) const {
    return geometry.rowCenterY(row) < winSize.height + 200.0f;
}

bool BubbleField::rowInFlushBand(int row) const {
    const float y = geometry.rowCenterY(row);
    return y > currentBallPos.y && y < winSize.height + 200.0f;
}

eng::Sprite* BubbleField::addBallSprite(int cell, int value) {
    const eng::Vec2 p = cellPosition(cell);
    eng::Sprite* ball = CommonUtiles::newSpriteWidth(ballImage(value), p.x, p.y, &m_layer, 1, true, 1.0f);
    ball->setTag(BubbleTags::kBallTagBase + cell);
    board.setBall(cell, value);
    return ball;
}

void BubbleField::showBallImage(eng::Sprite* sprite, int value) const {
    if (sprite == nullptr) {
        return;
    }
    sprite->setTexture(ballImage(value));
    sprite->setScale(fScaleX * fScaleRetina);
}

// Leaves ballGrid and ballLogic alone; a caller that empties the cell has to clear them itself, as
// refillBoard does with ballGrid.
void BubbleField::removeBallSprite(int cell) {
    if (eng::Sprite* ball = ballSprite(cell)) {
        ball->removeFromParentAndCleanup(true);
    }
}

int BubbleField::dealBall() const {
    return board.dealBallColor(static_cast<unsigned>(eng::randomEngine()()));
}
