// Which cells the special balls' effects reach and in what order.
#include <gtest/gtest.h>

#include <vector>

#include "game/bubble/BubbleCellRules.h"
#include "tests/game/bubble/BubbleBoardFixture.h"

namespace {

// Treats every cell as having a sprite, so that only the board's edges limit the result.
bool allSprites(int) {
    return true;
}

TEST(BubbleWater, TheWaveColourComesFromTheWaterBallOrFromAColourShot) {
    struct Case {
        int ball;
        int shot;
        int color;
    };
    // For coloured water the wave's colour is the ball's value less 7: 8 gives 1, 9 gives 2 and 14
    // gives 7. Plain water, 19, passes on the shot's own colour.
    const Case cases[] = {
        {9, 1, 2},  {8, 35, 1},  {14, 5, 7},   // coloured water: any shot but the bomb shot and the fire ball
        {9, 33, 0}, {9, 37, 0},                // those two start no wave
        {19, 6, 6}, {19, 35, 0}, {19, 33, 0},  // plain water takes colour shots only
        {5, 1, 0},  {15, 1, 0},                // not water
    };
    for (const Case& c : cases) EXPECT_EQ(waterWaveColor(c.ball, c.shot), c.color) << c.ball << " hit by " << c.shot;
}

TEST(BubbleWater, BothWavesRunOneColumnPerTickToTheEndsOfTheRow) {
    std::vector<int> left;
    std::vector<int> right;
    int leftStep = 3;
    int rightStep = 3;
    // Each call moves the step on by one column and returns that cell, or -1 past the row's end.
    // The two directions need counters of their own, and the start, cell 43, appears in neither
    // list.
    for (int cell; (cell = waterWaveNextCell(4, 3, 2, -1, leftStep)) >= 0;) left.push_back(cell);
    for (int cell; (cell = waterWaveNextCell(4, 3, 2, +1, rightStep)) >= 0;) right.push_back(cell);
    EXPECT_EQ(left, (std::vector<int>{42, 41, 40}));
    EXPECT_EQ(right, (std::vector<int>{44, 45, 46, 47, 48, 49}));

    int step = 5;
    EXPECT_EQ(waterWaveNextCell(-1, 5, 2, +1, step), -1) << "no water ball was hit";
    EXPECT_EQ(waterWaveNextCell(4, 5, 0, +1, step), -1) << "no colour";

    EXPECT_TRUE(waterWaveRepaints(22, 2)) << "a stone becomes a colour ball";
    EXPECT_FALSE(waterWaveRepaints(2, 2));
    EXPECT_FALSE(waterWaveRepaints(0, 2));
}

TEST(BubbleHex, HexBallsNextToAPoppedColourBallTakeItsColour) {
    // Cell 11 (odd row) holds colour 3: hex neighbours 1, 12 and 21; the one at 22 has lost its sprite.
    const BubbleBoard board = boardOf({"0 15", "5 3 15", "0 15 15"});
    const auto sprite = [](int cell) { return cell != 22; };
    // The result follows direction order: 12 on the right, 1 at the upper left, 21 at the lower
    // left. Cell 22 holds a hex ball too but is left out for want of a sprite.
    EXPECT_EQ(hexBallsToColor(board, 11, sprite), (std::vector<int>{12, 1, 21}));
    EXPECT_TRUE(hexBallsToColor(board, 12, sprite).empty()) << "a popped hex ball colours nothing";
}

TEST(BubbleBomb, TheBlastTakesTheBombThenEveryNeighbourWithASprite) {
    const auto sprite = [](int cell) { return cell != 12; };
    EXPECT_EQ(bombBlastCells(11, sprite), (std::vector<int>{11, 2, 1, 10, 21, 22}));
    EXPECT_EQ(bombBlastCells(0, allSprites), (std::vector<int>{0, 1, 10}));
}

TEST(BubbleLightning, TheRowEmptiesFromTheLeftAndEndsOnTheEleventhTick) {
    BubbleBoard board = boardOf({"1 1 1", "2 2 2"});
    // ballLogic loses the whole row at once, while ballGrid keeps its values for the sprites still
    // to be removed.
    clearLightningRow(board, 1);
    EXPECT_EQ(board.ballLogic[10], 0);
    EXPECT_EQ(board.ballGrid[10], 2) << "the sprites go one by one";
    EXPECT_EQ(board.ballLogic[0], 1);

    std::vector<int> columns;
    int step = -1;
    int ticks = 0;
    // The comma counts a tick before each call, including the last one that returns -1, which
    // makes eleven ticks for ten columns.
    for (int column; ++ticks, (column = lightningNextColumn(step)) >= 0;) columns.push_back(column);
    EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(lightningRowCells(3)[9], 39);
    EXPECT_EQ(lightningRowCells(50)[0], -1);
}

TEST(BubbleBroken, GrowsIntoEmptyNeighboursInDirectionOrderOnePerTick) {
    // Broken ball in cell 11; its neighbours 12 and 1 hold balls.
    const auto sprite = [](int cell) { return cell == 12 || cell == 1 || cell == 11; };
    std::vector<int> grown;
    int step = 0;
    int ticks = 0;
    // A tick spends one direction even when that neighbour is taken; it then returns a negative
    // cell without stopping. So 12 and 1 cost two ticks and grow nothing.
    for (BrokenGrowthTick tick; ++ticks, !(tick = brokenGrowthTick(11, 4, step, sprite)).stop;) {
        if (tick.cell >= 0) grown.push_back(tick.cell);
    }
    EXPECT_EQ(grown, (std::vector<int>{2, 10, 21, 22}));
    EXPECT_EQ(ticks, 7) << "six growth ticks, then the one that stops";

    // The loop has used up all directions, so without this reset the next call would stop for that
    // reason and not for the missing colour.
    step = 0;
    EXPECT_TRUE(brokenGrowthTick(11, 0, step, sprite).stop) << "no colour taken";
    EXPECT_TRUE(brokenGrowthTick(-1, 4, step, sprite).stop);
}

}  // namespace
