/*
 * Works out which cells the special balls act on: water wave, hex colouring, bomb blast, lightning
 * row and the growth of a broken ball. Apart from clearLightningRow the functions leave the board
 * unchanged, and they learn about sprites through the hasSprite test. Wave, lightning and growth
 * advance one tick per call: the caller keeps the step counter, passes it in by reference and
 * stops on the end result.
 */
#include "game/bubble/BubbleCellRules.h"

namespace {

size_t at(int cell) {
    return static_cast<size_t>(cell);
}

}  // namespace

int waterWaveColor(int ballValue, int shotValue) {
    if (shotValue == kBallBombShot || shotValue == kBallFire) return 0;
    if (ballValue >= kBallWaterFirst && ballValue <= kBallWaterLast) return ballValue - 7;
    if (ballValue == kBallWaterPlain && isColorBall(shotValue)) return shotValue;
    return 0;
}

// The step is the last column reached and decides the next cell; waterColumn is checked for its
// range and not used further. Running right, step 8 gives column 9, and the next call finds 9 > 8
// and ends, still advancing the step.
int waterWaveNextCell(int waterRow, int waterColumn, int waterColor, int direction, int& waveStep) {
    const int reached = waveStep;
    waveStep = reached + direction;
    const bool atEnd = direction < 0 ? reached < 1 : reached > BubbleBoard::kColumns - 2;
    if (waterRow < 0 || waterRow >= BubbleBoard::kRows || waterColumn < 0 || waterColumn >= BubbleBoard::kColumns ||
        atEnd || !isColorBall(waterColor)) {
        return BubbleBoard::kNoCell;
    }
    return BubbleBoard::cellAt(waterRow, reached + direction);
}

bool waterWaveRepaints(int logicValue, int waterColor) {
    return logicValue > 0 && logicValue != waterColor;
}

std::vector<int> hexBallsToColor(const BubbleBoard& board, int poppedCell, const BubbleCellTest& hasSprite) {
    std::vector<int> cells;
    if (poppedCell < 0 || poppedCell >= BubbleBoard::kCells || !isColorBall(board.ballGrid[at(poppedCell)])) {
        return cells;
    }
    for (int direction = 0; direction < 6; ++direction) {
        const int next = BubbleBoard::getNextBallWithDirection(poppedCell, direction);
        if (next >= 0 && board.ballLogic[at(next)] == kBallHex && hasSprite(next)) cells.push_back(next);
    }
    return cells;
}

std::vector<int> bombBlastCells(int bombCell, const BubbleCellTest& hasSprite) {
    std::vector<int> cells{bombCell};
    for (int direction = 0; direction < 6; ++direction) {
        const int next = BubbleBoard::getNextBallWithDirection(bombCell, direction);
        if (next >= 0 && hasSprite(next)) cells.push_back(next);
    }
    return cells;
}

std::array<int, BubbleBoard::kColumns> lightningRowCells(int row) {
    std::array<int, BubbleBoard::kColumns> cells{};
    for (int column = 0; column < BubbleBoard::kColumns; ++column) cells[at(column)] = BubbleBoard::cellAt(row, column);
    return cells;
}

void clearLightningRow(BubbleBoard& board, int row) {
    for (const int cell : lightningRowCells(row)) {
        if (cell >= 0) board.ballLogic[at(cell)] = 0;
    }
}

int lightningNextColumn(int& lightningStep) {
    // Step 3 returns column 4; step 9 returns -1 and leaves the step at 10.
    const int cleared = lightningStep;
    lightningStep = cleared + 1;
    return cleared > BubbleBoard::kColumns - 2 ? -1 : lightningStep;
}

BrokenGrowthTick brokenGrowthTick(int brokenCell, int brokenColor, int& brokenStep, const BubbleCellTest& hasSprite) {
    if (brokenCell < 0 || brokenCell >= BubbleBoard::kCells || !isColorBall(brokenColor) || brokenStep < 0 ||
        brokenStep >= 6) {
        return {true, BubbleBoard::kNoCell};
    }
    const int next = BubbleBoard::getNextBallWithDirection(brokenCell, brokenStep);
    // An occupied or absent neighbour still uses up its tick: no cell comes back but stop stays
    // false, so six directions take six calls.
    ++brokenStep;
    return {false, next >= 0 && !hasSprite(next) ? next : BubbleBoard::kNoCell};
}
