// Which cells the items and the boss reach: the cell under a tool, the bomb shot's blast, the colour remover's take
// and marks, and the boss's throw.
#include <gtest/gtest.h>

#include <vector>

#include "game/bubble/BubbleItemRules.h"
#include "tests/game/bubble/BubbleBoardFixture.h"

namespace {

bool noSprite(int) {
    return false;
}

// A board with every cell of rows 0..9 holding colour 1.
BubbleBoard fullBoard() {
    BubbleBoard board;
    for (int cell = 0; cell < 100; ++cell) board.setBall(cell, 1);
    return board;
}

TEST(BubbleTools, TheCellUnderTheFingerFollowsTheRowsAndTheirHalfBallShift) {
    const BubbleGeometry g = BubbleGeometry::forWindow(1024.0f, 768.0f, 1024.0f / 650.0f);
    const float d = g.ballSize;
    struct Case {
        const char* what;
        BubblePoint at;
        int cell;
    };
    const Case cases[] = {
        {"centre of cell 0", g.getBallPosition(0, 0), 0},
        {"centre of row 3, column 4", g.getBallPosition(3, 4), 34},
        {"just right of column 9 in an odd row", {g.getBallPosition(1, 9).x + d * 0.45f, g.rowCenterY(1)}, 19},
        {"a ball left of an odd row's start", {g.gridLeftX - 1.1f * d, g.rowCenterY(1)}, -1},
        {"beyond column 9 in an even row", {g.gridLeftX + 9.6f * d, g.rowCenterY(0)}, -1},
        {"above the top row by less than a row: the row is cut towards zero", {g.gridLeftX, g.gridTopY + d}, 0},
        {"two rows above the top", {g.gridLeftX, g.gridTopY + 3.0f * d}, -1},
        {"below row 49", {g.gridLeftX, g.rowCenterY(50)}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(toolCellAt(g, c.at.x, c.at.y), c.cell) << c.what;
}

TEST(BubbleBombShot, TheBlastReachesFurtherRightInAnEvenRowAndFurtherLeftInAnOddOne) {
    const BubbleBoard board = fullBoard();
    // Row 4 (even), column 4: rows 3 and 5 take columns 3..6.
    EXPECT_EQ(itemBombBlastCells(board, 44),
              (std::vector<int>{44, 42, 43, 44, 45, 46, 33, 34, 35, 36, 53, 54, 55, 56, 23, 24, 25, 63, 64, 65}));
    // Row 5 (odd), column 4: rows 4 and 6 take columns 2..5.
    const std::vector<int> odd = itemBombBlastCells(board, 54);
    EXPECT_EQ(std::vector<int>(odd.begin() + 6, odd.begin() + 14), (std::vector<int>{42, 43, 44, 45, 62, 63, 64, 65}));
    EXPECT_EQ(odd.size(), 20u) << "at most 20 entries, the touched cell twice";
}

TEST(BubbleBombShot, TheBlastSkipsEmptyCellsAndTheBoardsEdges) {
    // Cell 0 in the top-left corner: only the cells of rows 0..2 that lie on the board and hold a ball.
    const BubbleBoard board = boardOf({"1 2 0", "3 0", "4 5"});
    EXPECT_EQ(itemBombBlastCells(board, 0), (std::vector<int>{0, 0, 1, 10, 20, 21}));
}

TEST(BubbleColorRemover, TakesTheLowestHundredOnScreenAndStopsAtTheTopEdge) {
    BubbleBoard board;
    for (int cell = 0; cell < 130; ++cell) board.setBall(cell, 1);  // rows 0..12 red, 130 balls
    board.setBall(125, 2);
    std::vector<int> taken = colorRemoverCells(board, 1, [](int) { return true; });
    ASSERT_EQ(taken.size(), 100u);
    EXPECT_EQ(taken.front(), 129) << "the lowest first";
    EXPECT_EQ(taken[4], 124) << "the blue ball is passed over";

    // Rows 0..5 lie above the window: the search stops at row 5, even though red balls lie above it.
    taken = colorRemoverCells(board, 1, [](int row) { return row > 5; });
    EXPECT_EQ(taken.size(), 69u);
    EXPECT_EQ(taken.back(), 60);

    // The marks look at the whole band and skip rows outside it without stopping.
    const std::vector<int> marks = colorRemoverMarkCells(board, 2, [](int row) { return row != 12; });
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(colorRemoverMarkCells(board, 1, [](int) { return true; }).size(), 100u);
}

TEST(BubbleBoss, TheThrowAnchorsOnTheLowestBallOfTheMiddleColumns) {
    const BubbleBoard board = boardOf({"1 1 1 1 1 1 1 1 1 1", "1 1 0 0 0 0 0 0 1 1", "5"});
    EXPECT_EQ(bossThrowAnchor(board, [](int) { return true; }), 7) << "columns 0, 1, 8 and 9 never anchor";
    EXPECT_EQ(bossThrowAnchor(board, [](int cell) { return cell != 7; }), 6) << "a ball without its sprite";
    EXPECT_EQ(bossThrowAnchor(BubbleBoard{}, [](int) { return true; }), -1);
}

TEST(BubbleBoss, TheThrowFillsTheRowUnderTheAnchorWithoutTheBoardsEdgesAndTakenCells) {
    // Anchor in column 2 of an even row with 6 balls: columns -1..4 of the next row, -1 skipped.
    EXPECT_EQ(bossThrowTargets(42, 6, noSprite), (std::vector<int>{50, 51, 52, 53, 54}));
    // Under an odd row the throw starts one column further right: columns 2..5 under column 3 of row 5.
    EXPECT_EQ(bossThrowTargets(53, 4, noSprite), (std::vector<int>{62, 63, 64, 65}));
    EXPECT_EQ(bossThrowTargets(53, 4, [](int cell) { return cell == 64; }), (std::vector<int>{62, 63, 65}));
    // Under the last row the throw stays in row 49: ten balls under column 5 reach columns 1..10, 10 skipped.
    EXPECT_EQ(bossThrowTargets(495, 10, noSprite), (std::vector<int>{491, 492, 493, 494, 495, 496, 497, 498, 499}));
}

}  // namespace
