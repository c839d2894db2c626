#pragma once

#include <array>
#include <vector>

#include "game/bubble/BubbleBoard.h"

// The colour of the water wave that a shot of `shotValue` touching a ball of `ballValue` starts: v - 7 for the
// water balls 8..14 (any shot but the bomb shot and the fire ball), the shot's colour for the plain water ball 19
// (colour shots only); 0 when the touch starts no wave.
int waterWaveColor(int ballValue, int shotValue);

// One tick of the wave running left (step -1) or right (step +1) through `waterRow` from `waterColumn`. `waveStep`
// is waterLeftStep or waterRightStep; it advances by one. Returns the cell to repaint (when waterWaveRepaints says
// so), or -1 when the wave has reached the end of the row or its members name no row, column or colour: the timer
// stops.
int waterWaveNextCell(int waterRow, int waterColumn, int waterColor, int direction, int& waveStep);
// Whether the wave turns a cell holding `logicValue` into `waterColor` (the cell's sprite must exist as well).
bool waterWaveRepaints(int logicValue, int waterColor);

// The hex balls (15 in ballLogic, sprite existing) next to `poppedCell` that take its colour; none when ballGrid of
// the popped cell is not a colour 1..7.
std::vector<int> hexBallsToColor(const BubbleBoard& board, int poppedCell, const BubbleCellTest& hasSprite);

// The cells of a bomb ball's blast: the bomb first, then its neighbours in direction order whose sprite exists.
std::vector<int> bombBlastCells(int bombCell, const BubbleCellTest& hasSprite);

// The ten cells of `row`, left to right; all -1 for a row outside the board.
std::array<int, BubbleBoard::kColumns> lightningRowCells(int row);
// The start of a lightning: the ten ballLogic entries of `row` become 0.
void clearLightningRow(BubbleBoard& board, int row);
// One lightning tick: advances lightningStep and returns the column it clears, or -1 on the tick after column 9,
// when the effect ends.
int lightningNextColumn(int& lightningStep);

// One tick of a broken ball's growth.
struct BrokenGrowthTick {
    bool stop = false;  // the timer stops and the drop runs
    int cell = -1;      // the empty neighbour that gets a ball of the broken ball's colour, -1 for none this tick
};
// Advances brokenStep when the growth goes on; a neighbour whose sprite exists is skipped.
BrokenGrowthTick brokenGrowthTick(int brokenCell, int brokenColor, int& brokenStep, const BubbleCellTest& hasSprite);
