// The board's cells, neighbours, positions, colour list, dealing and heights.
#include <gtest/gtest.h>

#include <set>

#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleGeometry.h"
#include "game/bubble/BubbleLevelTables.h"
#include "tests/game/bubble/BubbleBoardFixture.h"

namespace {

// Directions run counter-clockwise from the right: 0 right, 1 upper right, 2 upper left, 3 left, 4
// lower left, 5 lower right. An expected value of -1 means there is no neighbour, which also
// covers a bad cell or direction.
struct NeighbourCase {
    int cell;
    int direction;
    int expected;
};

TEST(BubbleBoard, NeighboursFollowTheShiftOfOddRowsAndStopAtTheEdges) {
    const NeighbourCase cases[] = {
        {0, 2, -1},   {0, 1, -1},   {0, 0, 1},     {0, 3, -1},   {0, 4, -1},  {0, 5, 10},  // top-left corner
        {10, 2, 0},   {10, 1, 1},   {10, 4, 20},   {10, 5, 21},                            // odd row, column 0
        {19, 5, -1},  {19, 4, 29},  {19, 1, -1},   {19, 2, 9},   {19, 0, -1},              // odd row, column 9
        {25, 1, 15},  {25, 2, 14},  {25, 4, 34},   {25, 5, 35},                            // even row inside
        {490, 4, -1}, {490, 5, -1}, {499, 3, 498},                                         // bottom row
        {500, 0, -1}, {-1, 0, -1},  {25, 6, -1},   {25, -1, -1},                           // out of range
    };
    for (const NeighbourCase& c : cases) {
        EXPECT_EQ(BubbleBoard::getNextBallWithDirection(c.cell, c.direction), c.expected)
            << "cell " << c.cell << " direction " << c.direction;
    }
}

// The opposite of a direction is three steps on, modulo 6. From cell 25 direction 1 leads to 15,
// and from 15 direction (1 + 3) % 6 = 4 leads back to 25. A wrong shift for odd or even rows would
// break this round trip.
TEST(BubbleBoard, EveryNeighbourRelationGoesBothWays) {
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        for (int direction = 0; direction < 6; ++direction) {
            const int next = BubbleBoard::getNextBallWithDirection(cell, direction);
            if (next < 0) continue;
            EXPECT_EQ(BubbleBoard::getNextBallWithDirection(next, (direction + 3) % 6), cell);
        }
    }
}

TEST(BubbleGeometry, OddRowsSitHalfABallRightInsideTheCentredBoard) {
    const float winW = 1024.0f;
    const float fScaleX = winW / 650.0f;
    const BubbleGeometry g = BubbleGeometry::forWindow(winW, 768.0f, fScaleX);
    const float d = 45.0f * fScaleX;
    EXPECT_FLOAT_EQ(g.ballSize, d);
    // A ball in the next row lies half a diameter sideways and 0.866 diameters down. Its centre is
    // then one diameter away, since 0.25 + 0.75 = 1, so neighbours in adjacent rows touch without
    // overlapping.
    EXPECT_FLOAT_EQ(g.rowHeight, d * 0.86602545f);
    EXPECT_FLOAT_EQ(g.gridTopY, 768.0f);

    const BubblePoint top = g.getBallPosition(0, 9);
    const BubblePoint below = g.getBallPosition(1, 9);
    EXPECT_NEAR(below.x - top.x, d / 2, 1e-3f);
    EXPECT_NEAR(top.y - below.y, g.rowHeight, 1e-3f);
    // The board is ten and a half balls wide: its left edge belongs to the even rows and its right
    // edge to the shifted odd rows. The margins are therefore measured at cell 0 and at row 1,
    // column 9.
    EXPECT_NEAR(g.getBallPosition(0, 0).x - d / 2, winW - (below.x + d / 2), 1e-3f) << "both margins equal";
    EXPECT_LT(below.x + d / 2, winW);
    EXPECT_FLOAT_EQ(g.cellPosition(19).x, below.x);
}

TEST(BubbleBoard, ColourListKeepsFirstAppearanceAndSkipsEverythingButColours) {
    // Colours are the values 1 to 7. Reading row by row gives 6, 2 and 4; the repeats of 6 and 2
    // add nothing, and 16, 35, 9, 15 and 20 are passed over.
    BubbleBoard board = boardOf({"6 16 2 6 35", "9 15 2 20 4"});
    board.getBallTypes();
    EXPECT_EQ(board.ballColorCount, 3);
    EXPECT_EQ(board.ballColors[0], 6);
    EXPECT_EQ(board.ballColors[1], 2);
    EXPECT_EQ(board.ballColors[2], 4);
    EXPECT_EQ(board.ballColors[3], 0);
    EXPECT_TRUE(board.hasBallColor(2));
    EXPECT_FALSE(board.hasBallColor(1));

    // Only ballLogic is emptied while ballGrid keeps its balls, so a count of 0 shows that the
    // list is built from ballLogic.
    board.ballLogic.fill(0);
    board.getBallTypes();
    EXPECT_EQ(board.ballColorCount, 0);
    EXPECT_EQ(board.ballColors[0], 0) << "a rebuild clears what the last one found";
}

TEST(BubbleBoard, DealsOnlyColoursOnTheBoardOrAnyColourOnAnEmptyOne) {
    BubbleBoard board = boardOf({"2 6 6 2 18"});
    board.getBallTypes();
    std::set<int> dealt;
    // The argument stands in for a random number. A set drops repeats, so the test fixes which
    // colours can come up and says nothing about how often.
    for (unsigned r = 0; r < 100; ++r) dealt.insert(board.dealBallColor(r));
    EXPECT_EQ(dealt, (std::set<int>{2, 6}));

    board.clear();
    board.getBallTypes();
    dealt.clear();
    for (unsigned r = 0; r < 100; ++r) dealt.insert(board.dealBallColor(r));
    EXPECT_EQ(dealt, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(BubbleBoard, WaitingBallsOutsideTheirRangeShowColourOne) {
    // The accepted range is 1 to 37 with both ends included; 0 and 38 are the first values outside
    // it.
    for (const int v : {0, 40, -3, 38}) EXPECT_EQ(waitingBallValue(v), 1) << v;
    for (const int v : {1, 7, 23, 33, 37}) EXPECT_EQ(waitingBallValue(v), v) << v;
}

TEST(BubbleBoard, HeightAndTopRowReadBallLogic) {
    BubbleBoard board;
    EXPECT_EQ(board.getAllBallHeight(), 0);
    EXPECT_EQ(board.lowestOccupiedCell(), -1);
    EXPECT_TRUE(board.isTopRowEmpty());

    // Cell 395 lies in row 39, and the height counts rows from the top down to the lowest ball,
    // which gives 40.
    board.setBall(395, 3);
    EXPECT_EQ(board.getAllBallHeight(), 40);
    board.ballGrid[499] = 4;
    EXPECT_EQ(board.getAllBallHeight(), 40) << "ballGrid alone does not count";

    board.setBall(2, 5);
    board.setBall(7, 16);
    // A stale value is planted in the copy of the top row. Counting the top row also rewrites that
    // copy, so the 9 over the empty cell 0 has to become 0.
    board.topRowCopy[0] = 9;
    EXPECT_EQ(board.getAllTopBallCount(), 2);
    EXPECT_EQ(board.topRowCopy[0], 0);
    EXPECT_EQ(board.topRowCopy[2], 5);
    EXPECT_EQ(board.topRowCopy[7], 16);
    EXPECT_FALSE(board.isTopRowEmpty());
}

TEST(BubbleBoard, LoadingALevelFillsBothArraysAndLeavesTheLastTenRowsEmpty) {
    BubbleBoard board;
    // Cell 455 is in row 45, below the 40 rows a layout covers. Loading must clear this leftover
    // ball as well as write the new rows.
    board.setBall(455, 2);
    board.loadLevel(1);
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        const int row = BubbleBoard::rowOf(cell);
        // Levels count from 1 and the table from 0, so level 1 reads entry 0, and the last level,
        // 130, reads entry 129.
        const int expected = row < 40 ? gLevelBallType[0][row][BubbleBoard::columnOf(cell)] : 0;
        ASSERT_EQ(board.ballGrid[static_cast<size_t>(cell)], expected) << cell;
        ASSERT_EQ(board.ballLogic[static_cast<size_t>(cell)], expected) << cell;
    }
    board.loadLevel(500);
    EXPECT_EQ(board.ballLogic[390], gLevelBallType[129][39][0]) << "a level past the last plays the last";
}

TEST(BubbleBoard, ARefillMovesTheBoardDownAndPutsNewRowsOnTop) {
    BubbleBoard board;
    board.setBall(BubbleBoard::cellAt(16, 4), 3);
    board.setBall(BubbleBoard::cellAt(0, 0), 2);
    // Every ball moves 20 rows and keeps its column: row 16 goes to 36 and row 0 to 20. Because 20
    // is even, odd rows stay odd and the half-ball shift between neighbours is unchanged.
    board.moveRowsDown(16, 20);
    EXPECT_EQ(board.ballLogic[static_cast<size_t>(BubbleBoard::cellAt(36, 4))], 3);
    EXPECT_EQ(board.ballGrid[static_cast<size_t>(BubbleBoard::cellAt(20, 0))], 2);

    // Level 71 reads table entry 70. Row 16 lies within the 20 rows loaded, so it takes the
    // layout's values, while the ball moved to row 36 lies outside them.
    board.loadLayoutRows(71, 20);
    for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(board.ballLogic[static_cast<size_t>(BubbleBoard::cellAt(16, column))],
                  gLevelBallType[70][16][column]);
    }
    EXPECT_EQ(board.ballLogic[static_cast<size_t>(BubbleBoard::cellAt(36, 4))], 3) << "rows below 20 keep their balls";
}

}  // namespace
