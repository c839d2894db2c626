#pragma once

#include <vector>

#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleGeometry.h"

// Which cells the items and the boss act on, without the engine.

// The cell under a tool's cursor at (x, y), in layer units: the row from the top of the board and the column in
// that row, each cut towards zero; -1 when the row is not 0..49 or the column not 0..9.
int toolCellAt(const BubbleGeometry& geometry, float x, float y);

// The cells of the bomb shot's blast around the touched `cell` in row r and column c: the cell itself, then the
// occupied cells (ballLogic above 0) of row r at c - 2..c + 2 (the touched cell a second time), of rows r - 1 and
// r + 1 at s..s + 3 (s = c - 1 in an even row, c - 2 in an odd one) and of rows r - 2 and r + 2 at c - 1..c + 1.
std::vector<int> itemBombBlastCells(const BubbleBoard& board, int cell);

// The colour remover's take: going from cell 499 upwards through the board and stopping at the first cell whose
// row fails `rowOnScreen`, the cells whose ballLogic is `color`, at most 100, the lowest first.
std::vector<int> colorRemoverCells(const BubbleBoard& board, int color, const BubbleRowTest& rowOnScreen);
// The cells the colour remover marks while it is aimed: every cell from 499 to 0 whose ballLogic is `color` and
// whose row passes `rowInBand`, at most 100 (the marks' tags 2200..2299).
std::vector<int> colorRemoverMarkCells(const BubbleBoard& board, int color, const BubbleRowTest& rowInBand);

// The ball the boss throws under: the first cell from 499 down whose ballLogic is positive, whose column is 2..7
// and whose sprite exists; -1 when there is none.
int bossThrowAnchor(const BubbleBoard& board, const BubbleCellTest& hasSprite);
// The cells a throw of `balls` balls under `anchorCell` (row r, column c) fills: in row r + 1 (at most 49) the
// columns c - balls / 2 + (r mod 2) + i for i = 0..balls - 1, without those outside 0..9 and those whose sprite
// exists. At most 10.
std::vector<int> bossThrowTargets(int anchorCell, int balls, const BubbleCellTest& hasSprite);
