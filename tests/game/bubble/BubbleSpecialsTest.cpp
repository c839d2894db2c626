// The special balls of a bubble level on the harness: the water wave a shot starts, hex balls taking a popped
// colour, the broken ball's growth, the lightning row and the chained bomb blast, on small boards of their own.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/game/bubble/BubbleSpecialsFixture.h"

namespace {

using BubbleSpecialsTest = BubbleLevelFixture;

// Row 0 full of green balls holds whatever hangs below it.
std::map<int, int> anchoredBoard() {
    std::map<int, int> balls;
    fillRow(balls, 0, 3);
    return balls;
}

TEST_F(BubbleSpecialsTest, ARedShotTurnsABlueWaterBallAndItsRowBlueFromTheWaterOutwards) {
    start();
    std::map<int, int> balls = anchoredBoard();
    // Row 1: a stone, a purple ball, the blue water ball straight above the cannon, an orange ball and a stone.
    balls.insert({{10, 21}, {11, 5}, {14, 9}, {17, 6}, {18, 22}});
    setBoard(balls);

    fireUp(1);
    for (int frame = 0; frame < 60 && grid(14) != 2; ++frame) h.frames(1);
    ASSERT_EQ(grid(14), 2) << "the water ball is blue at the touch";
    EXPECT_EQ(logic(14), 2);
    h.frames(1);
    EXPECT_TRUE(grid(24) == 1 || grid(25) == 1) << "the red shot lands under it";
    EXPECT_EQ(grid(11), 5) << "the wave is still on its way";

    h.advance(0.5f);
    for (const int cell : {10, 11, 17, 18}) {
        EXPECT_EQ(grid(cell), 2) << "cell " << cell;
        EXPECT_EQ(logic(cell), 2) << "cell " << cell;
    }
    EXPECT_EQ(grid(13), 0) << "empty cells stay empty";
    EXPECT_EQ(playOf(*game).score, 0) << "the wave pops and scores nothing";
}

TEST_F(BubbleSpecialsTest, AHexBallTakesTheColourOfAPoppedNeighbourButNotOfALightningRow) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls.insert({{13, 4}, {14, 4}, {16, 15}});
    setBoard(balls);
    land(15, 4);
    h.advance(0.5f);
    EXPECT_EQ(grid(15), 0) << "the yellow three popped";
    EXPECT_EQ(grid(16), 4) << "the hex ball turned yellow";
    EXPECT_EQ(logic(16), 4);

    balls = anchoredBoard();
    balls[5] = 15;
    for (int cell = 10; cell < 20; ++cell) balls[cell] = 4;
    balls[10] = 18;
    setBoard(balls);
    land(20, 1);
    h.advance(0.6f);
    EXPECT_EQ(grid(14), 0) << "the lightning cleared the row under the hex ball";
    EXPECT_EQ(grid(5), 15) << "the hex ball stays a hex ball";
}

TEST_F(BubbleSpecialsTest, ABrokenBallTakesTheShotsColourAndGrowsIntoItsEmptyNeighbours) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls[14] = 17;
    setBoard(balls);
    land(15, 2);
    EXPECT_EQ(grid(14), 2) << "at the landing, before the group search";
    EXPECT_EQ(grid(15), 2) << "two blue balls pop nothing";

    // One direction a tick: right, up-right and up-left are taken; left, down-left and down-right grow.
    h.advance(0.1f);
    EXPECT_EQ(grid(13), 0);
    h.advance(0.3f);
    for (const int cell : {13, 24, 25}) {
        EXPECT_EQ(grid(cell), 2) << "cell " << cell;
        EXPECT_TRUE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
    }
    EXPECT_FALSE(game->isScheduled("onBrokenBallEffectTimer"));
    EXPECT_EQ(grid(13), 2) << "the new balls wait for a later landing";
}

TEST_F(BubbleSpecialsTest, ABallBetweenALightningAndABrokenBallStartsOnlyTheLightning) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls.insert({{13, 18}, {15, 17}});
    setBoard(balls);
    land(14, 1);
    EXPECT_EQ(specialsOf(*game).state().brokenCell, -1);
    EXPECT_FALSE(game->isScheduled("onBrokenBallEffectTimer"));
    EXPECT_EQ(specialsOf(*game).state().lightningRow, 1);
}

TEST_F(BubbleSpecialsTest, TheLightningClearsItsRowLeftToRightWithFourteenPointsABall) {
    start();
    std::map<int, int> balls = anchoredBoard();
    fillRow(balls, 1, 3);
    fillRow(balls, 2, 6);
    balls[25] = 18;
    setBoard(balls);
    playOf(*game).boardSettled = false;
    specialsOf(*game).startLightning(25, false, true);
    for (int cell = 20; cell < 30; ++cell) EXPECT_EQ(logic(cell), 0) << "out of the searches at once";

    h.advance(0.2f);
    int cleared = 0;
    while (cleared < 10 && !fieldOf(*game).hasBallSprite(20 + cleared)) ++cleared;
    EXPECT_GE(cleared, 3);
    EXPECT_LE(cleared, 6);
    for (int column = cleared; column < 10; ++column) EXPECT_TRUE(fieldOf(*game).hasBallSprite(20 + column)) << column;
    EXPECT_FALSE(playOf(*game).boardSettled);

    h.advance(0.3f);
    EXPECT_EQ(playOf(*game).score, 140);
    for (int cell = 20; cell < 30; ++cell) EXPECT_EQ(grid(cell), 0) << "cell " << cell;
    EXPECT_TRUE(playOf(*game).boardSettled) << "the tick after column 9";
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(15)) << "the row above stays";
}

TEST_F(BubbleSpecialsTest, AShotOnABombBlastsItAndABombInTheBlastChains) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls[5] = 20;   // the second bomb, up-right of the first
    balls[14] = 20;  // the first bomb, straight above the cannon
    setBoard(balls);

    fireUp(1);
    for (int frame = 0; frame < 60 && grid(14) != 0; ++frame) h.frames(1);
    ASSERT_EQ(grid(14), 0);
    EXPECT_EQ(game->getShot(), nullptr) << "the shot went with the bomb";

    h.advance(0.5f);
    // The first blast reached cells 5 and 4: the second bomb popped (7) and chained, and its flush took cell 4
    // without points; the second blast popped cell 6 (7). Two entries earn no bonus.
    EXPECT_EQ(playOf(*game).score, 14);
    for (const int cell : {4, 5, 6, 14}) EXPECT_FALSE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(3));
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(7));
    EXPECT_EQ(matchOf(*game).comboCount, 2) << "each blast counts in the combo";
    EXPECT_TRUE(playOf(*game).boardSettled);
}

}  // namespace
