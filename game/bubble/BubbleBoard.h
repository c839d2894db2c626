#pragma once

#include <array>
#include <cstdint>
#include <functional>

// Ball values a cell or a shot can hold. 1..7 are the colour balls, 8..14 the water balls of colour v - 7.
constexpr int kBallWaterFirst = 8;
constexpr int kBallWaterLast = 14;
constexpr int kBallHex = 15;
constexpr int kBallCoin = 16;
constexpr int kBallBroken = 17;
constexpr int kBallLightning = 18;
constexpr int kBallWaterPlain = 19;  // a water ball that takes the colour of the shot
constexpr int kBallBomb = 20;
constexpr int kBallStoneFirst = 21;
constexpr int kBallStoneLast = 23;
constexpr int kBallBombShot = 33;  // shot only
constexpr int kBallRainbow = 35;   // shot only; joins every colour group once it rests on the board
constexpr int kBallFire = 37;      // shot only

constexpr bool isColorBall(int value) {
    return value >= 1 && value <= 7;
}

// The ball to shoot and the next ball must hold 1..37; anything else shows and becomes colour 1.
constexpr int waitingBallValue(int value) {
    return value >= 1 && value <= 37 ? value : 1;
}

// Asks the scene about one cell, e.g. whether the cell's ball sprite (tag 1000 + cell) exists.
using BubbleCellTest = std::function<bool(int cell)>;
// Asks the scene about one row, e.g. whether the row's centre lies in the visible band.
using BubbleRowTest = std::function<bool(int row)>;

// The hexagonal board of both bubble games: 50 rows of 10 cells, cell = row * 10 + column, row 0 at the top, odd
// rows shifted right by half a ball. -1 names no cell. The arrays keep the names the scenes use for them.
class BubbleBoard final {
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 50;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kLayoutRows = 40;  // rows a level layout fills; rows 40..49 start empty
    static constexpr int kNoCell = -1;

    // Value shown in each cell, 0 empty.
    std::array<int32_t, kCells> ballGrid{};
    // The same values, read by the searches; a few timed effects clear a cell here before its sprite goes.
    std::array<int32_t, kCells> ballLogic{};
    // Scratch of the loose-ball search.
    std::array<int32_t, kCells> ballMark{};
    // Row 0 of ballLogic as the last drop or getAllTopBallCount saw it.
    std::array<int32_t, kColumns> topRowCopy{};
    // Distinct colours 1..7 of ballLogic in order of first appearance (cells 0..499); see getBallTypes.
    std::array<int32_t, 7> ballColors{};
    int32_t ballColorCount = 0;

    static int rowOf(int cell) { return cell / kColumns; }
    static int columnOf(int cell) { return cell % kColumns; }
    // The cell at (row, column), or -1 outside the board.
    static int cellAt(int row, int column);

    // Neighbour of `cell` in `direction` 0 right, 1 up-right, 2 up-left, 3 left, 4 down-left, 5 down-right; -1 when
    // it lies outside the board or either argument is out of range. Says nothing about whether it holds a ball.
    static int getNextBallWithDirection(int cell, int direction);

    // Empties every array.
    void clear();
    // Rows 0..39 of level `level` (1..130; other numbers take the nearest level) into ballGrid and ballLogic, rows
    // 40..49 empty.
    void loadLevel(int level);
    // Rows 0..rows-1 of level `level`'s layout into ballGrid and ballLogic, empty cells included; the other rows keep
    // what they hold.
    void loadLayoutRows(int level, int rows);
    // Places (or with 0 removes) a ball in ballGrid and ballLogic together; a cell outside the board is ignored.
    void setBall(int cell, int value);
    // Copies every occupied cell of rows 0..lastRow `rows` rows down (ballLogic and ballGrid); the source cells keep
    // their values and cells that would leave the board are dropped.
    void moveRowsDown(int lastRow, int rows);

    // Rebuilds ballColors and ballColorCount from ballLogic.
    void getBallTypes();
    // Whether `value` is in ballColors.
    bool hasBallColor(int value) const;
    // The colour of a newly dealt ball from a random draw r >= 0: ballColors[r mod count], or r mod 7 + 1 when the
    // colour list is empty. Reads the list as it stands; call getBallTypes first.
    int dealBallColor(unsigned randomValue) const;

    // Rows from row 0 down to the lowest occupied row of ballLogic (lowest row + 1); 0 for an empty board.
    int getAllBallHeight() const;
    // Occupied cells of row 0 in ballLogic; refreshes topRowCopy with row 0.
    int getAllTopBallCount();
    // No cell of row 0 holds a ball in ballLogic: the board is cleared.
    bool isTopRowEmpty() const;
    // The highest-numbered occupied cell of ballLogic, -1 for an empty board.
    int lowestOccupiedCell() const;
};
