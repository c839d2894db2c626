#pragma once

#include <vector>

#include "game/bubble/BubbleBoard.h"

// The same-colour group of a landed ball: `cell` first, then breadth-first the balls of exactly its colour and the
// rainbow balls (35) on the board, among neighbours whose row passes `rowInBand`. Empty when ballLogic[cell] is 0;
// only `cell` when it holds no colour and no rainbow ball. A landed rainbow ball gathers every adjacent colour group
// that reaches three balls with it counted, each group once.
std::vector<int> getAllSameColorBalls(const BubbleBoard& board, int cell, const BubbleRowTest& rowInBand);

// The balls of ballMark connected to `start` (start first, breadth-first, no band limit); empty when ballMark[start]
// is 0.
std::vector<int> getAllContinueBalls(const BubbleBoard& board, int start);

// The loose balls: those not connected to row 0 through ballLogic. Uses topRowCopy as its scratch, leaves in ballMark
// exactly the loose balls' values (so a coin ball still reads 16 there), clears them from ballGrid and ballLogic and
// returns their cells in cell order. When row 0 is empty it only refreshes topRowCopy and returns nothing: that
// board is cleared, which the caller handles.
std::vector<int> removeLooseBalls(BubbleBoard& board);

// The first neighbour of `cell`, directions 0..5, whose `hasSprite` holds and whose ballGrid value is `value`; only
// the broken (17) and lightning (18) balls are looked for, any other value gives -1.
int isExistSpecBallAroundBall(const BubbleBoard& board, int cell, int value, const BubbleCellTest& hasSprite);
