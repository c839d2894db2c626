/*
 * Turns a cell's row and column into a layer point, computed afresh on each call, so moving
 * gridTopY shifts every row.
 */
#include "game/bubble/BubbleGeometry.h"

#include "game/bubble/BubbleBoard.h"

BubbleGeometry BubbleGeometry::forWindow(float winWidth, float winHeight, float fScaleX) {
    BubbleGeometry g;
    g.ballSize = 45.0f * fScaleX;
    g.rowHeight = g.ballSize * 0.86602545f;
    // With winWidth 650 and fScaleX 1 the ball is 45, the side margin 88.75 and column 0's centre
    // at 111.25.
    g.gridLeftX = (winWidth - 10.5f * g.ballSize) / 2.0f + g.ballSize / 2.0f;
    g.gridTopY = winHeight;
    return g;
}

BubblePoint BubbleGeometry::getBallPosition(int row, int column) const {
    const float shift = row % 2 == 1 ? 0.5f : 0.0f;
    return {gridLeftX + (static_cast<float>(column) + shift) * ballSize, rowCenterY(row)};
}

BubblePoint BubbleGeometry::cellPosition(int cell) const {
    return getBallPosition(BubbleBoard::rowOf(cell), BubbleBoard::columnOf(cell));
}

float BubbleGeometry::rowCenterY(int row) const {
    return gridTopY - static_cast<float>(row) * rowHeight;
}
