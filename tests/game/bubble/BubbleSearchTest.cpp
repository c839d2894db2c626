// The same-colour group with the rainbow ball, the connectivity of loose balls and the special-ball neighbour test.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bubble/BubbleSearch.h"
#include "tests/game/bubble/BubbleBoardFixture.h"

namespace {

// Works on its own copy, so a test can still look at the search order of the original. Used where
// only the members of a group matter.
std::vector<int> sorted(std::vector<int> cells) {
    std::sort(cells.begin(), cells.end());
    return cells;
}

TEST(BubbleSameColour, AGroupStartsAtTheLandedBallAndTakesOnlyItsColour) {
    // Row 1 is odd: cell 11 touches 1, 2, 10, 12, 21 and 22.
    const BubbleBoard board = boardOf({"4 1 1 4", "3 1 9 2", "0 0 1"});
    const std::vector<int> group = getAllSameColorBalls(board, 11, everyRow);
    // Stops the test here, as front() on an empty vector is undefined. The order is checked before
    // sorting, which would hide which cell came first.
    ASSERT_FALSE(group.empty());
    EXPECT_EQ(group.front(), 11);
    EXPECT_EQ(sorted(group), (std::vector<int>{1, 2, 11, 22})) << "the blue water ball 9 does not join blue";
}

TEST(BubbleSameColour, EmptyAndColourlessCellsMakeNoGroup) {
    const BubbleBoard board = boardOf({"15 15 15", "16 16"});
    // An empty start cell gives an empty list, while a ball without a colour gives a list of just
    // itself. Callers can't take a non-empty result as a match.
    EXPECT_TRUE(getAllSameColorBalls(board, 5, everyRow).empty());
    EXPECT_EQ(getAllSameColorBalls(board, 0, everyRow), (std::vector<int>{0})) << "hex balls never group";
    EXPECT_EQ(getAllSameColorBalls(board, 10, everyRow), (std::vector<int>{10}));
}

TEST(BubbleSameColour, RainbowBallsOnTheBoardJoinAnyGroupAndTheBandLimitsIt) {
    // Cells 0 and 2 do not touch, so the rainbow ball in cell 1 is what links them. The balls in
    // cells 20 and 30 stay out because row 1 is empty.
    const BubbleBoard board = boardOf({"2 35 2", "0 0 0", "2", "2"});
    EXPECT_EQ(sorted(getAllSameColorBalls(board, 0, everyRow)), (std::vector<int>{0, 1, 2}));

    const BubbleBoard tall = boardOf({"2", "2", "2", "2"});
    // Row numbers grow downwards: starting from cell 30 in row 3 the search takes cell 20 in row 2
    // and stops before cell 10, although that ball has the same value.
    const auto belowRow2 = [](int row) { return row >= 2; };
    EXPECT_EQ(sorted(getAllSameColorBalls(tall, 30, belowRow2)), (std::vector<int>{20, 30}))
        << "rows outside the visible band stay out of the group";
}

TEST(BubbleSameColour, ALandedRainbowPopsEachAdjacentGroupThatReachesThreeWithIt) {
    // Rainbow in cell 11 (odd row 1): two red neighbours 10 and 12, one blue above in cell 1.
    const BubbleBoard board = boardOf({"0 2", "1 35 1"});
    EXPECT_EQ(sorted(getAllSameColorBalls(board, 11, everyRow)), (std::vector<int>{10, 11, 12}))
        << "the single blue ball stays";

    // Here both pairs reach three with the same rainbow ball, which counts for each of them but is
    // listed once.
    const BubbleBoard two = boardOf({"0 2 2", "1 35 1"});
    EXPECT_EQ(sorted(getAllSameColorBalls(two, 11, everyRow)), (std::vector<int>{1, 2, 10, 11, 12}));

    // Three neighbours of three different values make only twos, so just the rainbow's own cell
    // comes back.
    const BubbleBoard none = boardOf({"0 2", "1 35 3"});
    EXPECT_EQ(getAllSameColorBalls(none, 11, everyRow), (std::vector<int>{11}));
}

TEST(BubbleLooseBalls, BallsCutOffFromRowZeroFallAndKeepTheirValueInBallMark) {
    // Column 0 hangs from the top; the coin and the colour ball at the bottom right hang from nothing.
    BubbleBoard board = boardOf({"1 0 0 0 0", "1 0 0 0 0", "0 0 0 16 2"});
    // Cells 23 and 24 touch each other, but that does not hold them: a ball needs a path to row 0.
    const std::vector<int> loose = removeLooseBalls(board);
    EXPECT_EQ(loose, (std::vector<int>{23, 24}));
    // The board's own cells are cleared, so ballMark is where the value of a fallen ball can still
    // be read. A held ball ends with mark 0.
    EXPECT_EQ(board.ballMark[23], 16);
    EXPECT_EQ(board.ballMark[24], 2);
    EXPECT_EQ(board.ballMark[0], 0);
    EXPECT_EQ(board.ballLogic[23], 0);
    EXPECT_EQ(board.ballGrid[24], 0);
    EXPECT_EQ(board.ballLogic[10], 1) << "held balls stay";
}

TEST(BubbleLooseBalls, AChainFarDownStillHoldsAndAClearedTopRowIsLeftToTheCaller) {
    BubbleBoard board;
    for (int row = 0; row < 50; ++row) board.setBall(BubbleBoard::cellAt(row, 0), 3);
    EXPECT_TRUE(removeLooseBalls(board).empty());
    EXPECT_EQ(board.ballLogic[490], 3);

    // Emptying cell 0 leaves 49 balls with nothing above them, and still none is reported or
    // removed.
    board.setBall(0, 0);
    EXPECT_TRUE(removeLooseBalls(board).empty()) << "a board without row 0 is cleared, not dropped";
    EXPECT_EQ(board.ballLogic[10], 3);
}

TEST(BubbleLooseBalls, ConnectivityFollowsBallMarkFromTheStart) {
    BubbleBoard board = boardOf({"1 1 0 1"});
    // The search walks ballMark, so it is filled from the board first. The gap in cell 2 then
    // keeps cell 3 out of the group.
    board.ballMark = board.ballLogic;
    EXPECT_EQ(getAllContinueBalls(board, 0), (std::vector<int>{0, 1}));
    EXPECT_TRUE(getAllContinueBalls(board, 2).empty());
}

TEST(BubbleSpecialNeighbour, FindsBrokenAndLightningBallsWithSpritesInDirectionOrder) {
    // Cell 11 (odd row): right 12 lightning, up-left 1 broken; 10 is a lightning ball whose sprite is gone.
    const BubbleBoard board = boardOf({"0 17", "18 5 18"});
    const auto sprite = [](int cell) { return cell != 10; };
    EXPECT_EQ(isExistSpecBallAroundBall(board, 11, kBallLightning, sprite), 12);
    EXPECT_EQ(isExistSpecBallAroundBall(board, 11, kBallBroken, sprite), 1);
    // Cell 10 touches cell 0 and holds a lightning ball, but without a sprite it does not count,
    // so the answer is -1.
    EXPECT_EQ(isExistSpecBallAroundBall(board, 0, kBallLightning, sprite), -1);
    EXPECT_EQ(isExistSpecBallAroundBall(board, 0, 5, sprite), -1) << "only broken and lightning balls are looked for";
}

}  // namespace
