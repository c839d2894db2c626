/*
 * Turns touch points and board contents into cells and changes neither the board nor the geometry;
 * acting on the cells is left to the caller. The remover and anchor searches run from the last
 * cell back to cell 0. What depends on the scene, such as a sprite or a row's height, comes in as
 * a test function.
 */
#include "game/bubble/BubbleItemRules.h"

#include <algorithm>

namespace {

size_t at(int cell) {
    return static_cast<size_t>(cell);
}

// The remover's marks take one tag each from a range of 100, so a higher limit would run past it.
constexpr size_t kColorRemoverMax = 100;
constexpr size_t kBossBallsMax = 10;

}  // namespace

int toolCellAt(const BubbleGeometry& geometry, float x, float y) {
    const float d = geometry.ballSize;
    // With ballSize 45, rowHeight about 38.97 and gridTopY 800, y = 700 gives 122.5 / 38.97 =
    // 3.14, so row 3.
    const int row = static_cast<int>((geometry.gridTopY - y + d / 2.0f) / geometry.rowHeight);
    if (row < 0 || row >= BubbleBoard::kRows) return BubbleBoard::kNoCell;
    // Odd rows start half a ball further right, so their column 0 has its left edge at gridLeftX
    // itself.
    const float fromLeft = row % 2 == 0 ? x - geometry.gridLeftX + d / 2.0f : x - geometry.gridLeftX;
    const int column = static_cast<int>(fromLeft / d);
    if (column < 0 || column >= BubbleBoard::kColumns) return BubbleBoard::kNoCell;
    return BubbleBoard::cellAt(row, column);
}

std::vector<int> itemBombBlastCells(const BubbleBoard& board, int cell) {
    std::vector<int> cells{cell};
    if (cell < 0 || cell >= BubbleBoard::kCells) return cells;
    const int r = BubbleBoard::rowOf(cell);
    const int c = BubbleBoard::columnOf(cell);
    const int s = r % 2 == 0 ? c - 1 : c - 2;
    auto take = [&](int row, int firstColumn, int columns) {
        for (int column = firstColumn; column < firstColumn + columns; ++column) {
            const int next = BubbleBoard::cellAt(row, column);
            if (next >= 0 && board.ballLogic[at(next)] > 0) cells.push_back(next);
        }
    };
    take(r, c - 2, 5);
    if (r >= 1) take(r - 1, s, 4);
    if (r <= BubbleBoard::kRows - 2) take(r + 1, s, 4);
    if (r >= 2) take(r - 2, c - 1, 3);
    if (r <= BubbleBoard::kRows - 3) take(r + 2, c - 1, 3);
    return cells;
}

std::vector<int> colorRemoverCells(const BubbleBoard& board, int color, const BubbleRowTest& rowOnScreen) {
    std::vector<int> cells;
    for (int cell = BubbleBoard::kCells - 1; cell >= 0 && cells.size() < kColorRemoverMax; --cell) {
        // Rows lie higher as the index falls, so the first row that fails a height test ends the
        // search.
        if (!rowOnScreen(BubbleBoard::rowOf(cell))) break;
        if (board.ballLogic[at(cell)] == color) cells.push_back(cell);
    }
    return cells;
}

std::vector<int> colorRemoverMarkCells(const BubbleBoard& board, int color, const BubbleRowTest& rowInBand) {
    std::vector<int> cells;
    for (int cell = BubbleBoard::kCells - 1; cell >= 0 && cells.size() < kColorRemoverMax; --cell) {
        if (board.ballLogic[at(cell)] == color && rowInBand(BubbleBoard::rowOf(cell))) cells.push_back(cell);
    }
    return cells;
}

int bossThrowAnchor(const BubbleBoard& board, const BubbleCellTest& hasSprite) {
    for (int cell = BubbleBoard::kCells - 1; cell >= 0; --cell) {
        const int column = BubbleBoard::columnOf(cell);
        if (board.ballLogic[at(cell)] > 0 && column >= 2 && column <= 7 && hasSprite(cell)) return cell;
    }
    return BubbleBoard::kNoCell;
}

std::vector<int> bossThrowTargets(int anchorCell, int balls, const BubbleCellTest& hasSprite) {
    std::vector<int> cells;
    if (anchorCell < 0 || anchorCell >= BubbleBoard::kCells) return cells;
    const int r = BubbleBoard::rowOf(anchorCell);
    const int c = BubbleBoard::columnOf(anchorCell);
    const int row = std::min(r + 1, BubbleBoard::kRows - 1);
    for (int i = 0; i < balls && cells.size() < kBossBallsMax; ++i) {
        // An anchor in row 5, column 4 with 4 balls gives 4 - 2 + 1 + i: columns 3 to 6 of row 6.
        const int column = c - balls / 2 + r % 2 + i;
        // Columns off the board are dropped without a substitute, so a throw can return fewer
        // cells than balls.
        if (column < 0 || column >= BubbleBoard::kColumns) continue;
        const int cell = BubbleBoard::cellAt(row, column);
        if (!hasSprite(cell)) cells.push_back(cell);
    }
    return cells;
}
