/*
 * Keeps the board as flat arrays and answers questions about it with cell arithmetic and linear
 * scans. setBall, the layout loaders and moveRowsDown write ballGrid and ballLogic alike, while
 * counts, heights and colours are read from ballLogic. The colour list is a snapshot: it goes
 * stale when the board changes and stays so until getBallTypes runs, and dealBallColor draws from
 * whatever it then holds.
 */
#include "game/bubble/BubbleBoard.h"

#include <algorithm>

#include "game/bubble/BubbleLevelTables.h"

namespace {

size_t at(int cell) {
    return static_cast<size_t>(cell);
}

bool onBoard(int cell) {
    return cell >= 0 && cell < BubbleBoard::kCells;
}

const int32_t (&layoutOf(int level))[BubbleBoard::kLayoutRows][BubbleBoard::kColumns] {
    // Level 0 reads the first table and level 131 the last.
    return gLevelBallType[std::clamp(level, 1, kBubbleLevelCount) - 1];
}

}  // namespace

int BubbleBoard::cellAt(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kNoCell;
    return row * kColumns + column;
}

int BubbleBoard::getNextBallWithDirection(int cell, int direction) {
    if (!onBoard(cell)) return kNoCell;
    const int row = rowOf(cell);
    const int column = columnOf(cell);
    // Odd rows sit half a ball to the right, so their diagonal neighbours lie one column further
    // right than an even row's. Up-right of cell 13 (row 1) is 4, while up-right of cell 23 (row
    // 2) is 13. That is why the column edge tested for a diagonal depends on the row's parity.
    const bool odd = row % 2 == 1;
    switch (direction) {
        case 0:
            return column == 9 ? kNoCell : cell + 1;
        case 1:
            if (row == 0 || (odd && column == 9)) return kNoCell;
            return odd ? cell - 9 : cell - 10;
        case 2:
            if (row == 0 || (!odd && column == 0)) return kNoCell;
            return odd ? cell - 10 : cell - 11;
        case 3:
            return column == 0 ? kNoCell : cell - 1;
        case 4:
            if (row == kRows - 1 || (!odd && column == 0)) return kNoCell;
            return odd ? cell + 10 : cell + 9;
        case 5:
            if (row == kRows - 1 || (odd && column == 9)) return kNoCell;
            return odd ? cell + 11 : cell + 10;
        default:
            return kNoCell;
    }
}

void BubbleBoard::clear() {
    ballGrid.fill(0);
    ballLogic.fill(0);
    ballMark.fill(0);
    topRowCopy.fill(0);
    ballColors.fill(0);
    ballColorCount = 0;
}

void BubbleBoard::loadLevel(int level) {
    clear();
    loadLayoutRows(level, kLayoutRows);
}

void BubbleBoard::loadLayoutRows(int level, int rows) {
    const auto& layout = layoutOf(level);
    for (int row = 0; row < std::min(rows, kLayoutRows); ++row) {
        for (int column = 0; column < kColumns; ++column) setBall(cellAt(row, column), layout[row][column]);
    }
}

void BubbleBoard::setBall(int cell, int value) {
    if (!onBoard(cell)) return;
    ballGrid[at(cell)] = value;
    ballLogic[at(cell)] = value;
}

void BubbleBoard::moveRowsDown(int lastRow, int rows) {
    const int shift = rows * kColumns;
    // Walks backwards so that each source is read before a copy lands on it: with rows = 2, cell
    // 25 goes to 45 before cell 5 overwrites it. Empty sources are skipped, so their targets keep
    // what they held.
    for (int cell = std::min(lastRow + 1, kRows) * kColumns - 1; cell >= 0; --cell) {
        if (ballLogic[at(cell)] <= 0 || !onBoard(cell + shift)) continue;
        ballLogic[at(cell + shift)] = ballLogic[at(cell)];
        ballGrid[at(cell + shift)] = ballGrid[at(cell)];
    }
}

void BubbleBoard::getBallTypes() {
    ballColors.fill(0);
    ballColorCount = 0;
    for (const int32_t value : ballLogic) {
        // Values 1..7 enter once each, so the seven slots cannot overflow.
        if (isColorBall(value) && !hasBallColor(value)) ballColors[static_cast<size_t>(ballColorCount++)] = value;
    }
}

bool BubbleBoard::hasBallColor(int value) const {
    // Searches just the filled part; the unused slots hold 0 and would otherwise match a value of
    // 0.
    const auto end = ballColors.begin() + ballColorCount;
    return std::find(ballColors.begin(), end, value) != end;
}

int BubbleBoard::dealBallColor(unsigned randomValue) const {
    if (ballColorCount <= 0) return static_cast<int>(randomValue % 7) + 1;
    return ballColors[randomValue % static_cast<unsigned>(ballColorCount)];
}

int BubbleBoard::getAllBallHeight() const {
    const int lowest = lowestOccupiedCell();
    return lowest < 0 ? 0 : rowOf(lowest) + 1;
}

int BubbleBoard::getAllTopBallCount() {
    // Columns without a ball must read 0, so the values of the previous call are wiped first.
    topRowCopy.fill(0);
    int count = 0;
    for (int column = 0; column < kColumns; ++column) {
        if (ballLogic[at(column)] > 0) {
            topRowCopy[at(column)] = ballLogic[at(column)];
            ++count;
        }
    }
    return count;
}

bool BubbleBoard::isTopRowEmpty() const {
    return std::none_of(ballLogic.begin(), ballLogic.begin() + kColumns, [](int32_t v) { return v > 0; });
}

int BubbleBoard::lowestOccupiedCell() const {
    for (int cell = kCells - 1; cell >= 0; --cell) {
        if (ballLogic[at(cell)] > 0) return cell;
    }
    return kNoCell;
}
