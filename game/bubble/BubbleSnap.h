#pragma once

#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleGeometry.h"

// Whole degrees 0..359, counter-clockwise from the positive x axis, of the direction from `from` to `to`; the
// differences are cut to whole numbers first.
float getDegreeTwoPoints(BubblePoint from, BubblePoint to);

// Whole degrees 0..359 of the side (dx, dy) from which a ball comes at a touched cell's centre.
int snapAngle(float dx, float dy);

// The free neighbour of the touched `cell` (centre `cellPos`) whose direction lies closest in angle to the ball at
// `ballPos`; the lower direction wins a tie. A neighbour is free when `hasSprite` does not hold. -1 when none is free.
int getNearestValue(int cell, BubblePoint cellPos, BubblePoint ballPos, const BubbleCellTest& hasSprite);

// The row-0 column of a ball at x that passed over the top of the board: the nearest column, half a ball to the right
// of a column's centre rounding right, kept to 0..9.
int topLandingColumn(float ballX, float gridLeftX, float ballSize);
