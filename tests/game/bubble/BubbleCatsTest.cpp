// Cats, coin balls and the boss of a bubble level on the harness: level 1's cats riding their balls and freed to
// the counter, a cat whose ball falls winning the level, coins flying to the stored total, and the boss's alarm,
// throw, cover and end.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/Sprite.h"
#include "tests/game/bubble/BubbleSpecialsFixture.h"

namespace {

using BubbleCatsTest = BubbleLevelFixture;

// A full top row of colour 3 for other balls to hang from. The tests put their own balls below it
// or over some of its cells and mostly use other colours, so a match doesn't take the anchors
// along.
std::map<int, int> anchoredBoard() {
    std::map<int, int> balls;
    fillRow(balls, 0, 3);
    return balls;
}

TEST_F(BubbleCatsTest, LevelOnesThreeCatsRideTheirBallsAndTheLastArrivalWins) {
    start();
    ASSERT_EQ(catsOf(*game).state().catTotal, 3);
    for (const int cell : {7, 37, 61}) {
        ASSERT_TRUE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
        // The cat is a child of its ball's sprite, so it moves with the ball without any
        // positioning of its own.
        EXPECT_EQ(fieldOf(*game).ballSprite(cell)->getChildrenCount(), 1u) << "a cat on cell " << cell;
    }
    // Freeing has two stages. The call clears the cat's slot and starts a falling sprite at once,
    // but catFreed rises only when that cat arrives. Clearing the slot first is what makes the
    // second call for cell 37 count nothing.
    catsOf(*game).catHitProcess(37, fieldOf(*game).cellPosition(37));
    EXPECT_EQ(catsOf(*game).state().catCells[1][0], -1) << "the slot is free at once";
    EXPECT_NE(h.findByTag(BubbleGame::kFallingCatTagBase + 1), nullptr);
    catsOf(*game).catHitProcess(37, fieldOf(*game).cellPosition(37));
    h.advance(3.0f);
    EXPECT_EQ(catsOf(*game).state().catFreed, 1) << "a cell frees its cat once";
    EXPECT_TRUE(playOf(*game).gameReady);

    catsOf(*game).catHitProcess(7, fieldOf(*game).cellPosition(7));
    catsOf(*game).catHitProcess(61, fieldOf(*game).cellPosition(61));
    // All three slots are empty by now, yet 0.4 seconds is too short for the flights. The win
    // waits for the third arrival, not for the third hit.
    h.advance(0.4f);
    EXPECT_TRUE(playOf(*game).gameReady) << "the cats are still on their way";
    h.advance(3.0f);
    EXPECT_EQ(catsOf(*game).state().catFreed, 3);
    EXPECT_FALSE(playOf(*game).gameReady) << "won";
    const auto* falling = h.findByTag<eng::Sprite>(BubbleGame::kFallingCatTagBase + 2);
    ASSERT_NE(falling, nullptr);
    EXPECT_LT(falling->getPositionY(), fieldOf(*game).cannonBaseY) << "freed cats gather at the bottom";
}

TEST_F(BubbleCatsTest, ACatWhoseBallFallsIsFreedLikeAPoppedOne) {
    start();
    std::map<int, int> balls = anchoredBoard();
    // Colour 2 takes cells 3, 4 and 5 of the top row, and the ball in cell 14 touches the row only
    // through 4 and 5. The shot landing in 13 joins 3 and 4, and 5 joins through 4, so the whole
    // group goes.
    for (const int cell : {3, 4, 5}) balls[cell] = 2;
    balls[14] = 1;
    setBoard(balls);
    // A slot holds a row and a column: row 1, column 4 is cell 14. placeCats comes after setBoard
    // because a cat rides the sprite of a ball that must already be there.
    catsOf(*game).state().catCells[0] = {1, 4};
    catsOf(*game).placeCats();
    ASSERT_EQ(catsOf(*game).state().catTotal, 1);
    land(13, 2);  // pops 3, 4, 5 and itself; the red ball with the cat hung from 4 and 5
    EXPECT_EQ(logic(14), 0) << "it fell with the drop";
    h.advance(3.0f);
    EXPECT_EQ(catsOf(*game).state().catFreed, 1);
    EXPECT_FALSE(playOf(*game).gameReady) << "every cat of a level without the boss: won";
}

TEST_F(BubbleCatsTest, ACoinBallPaysFiveCoinsIntoTheStoredTotalUpToItsCap) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls[14] = 16;
    setBoard(balls);
    // The cap is 99999, so five coins on top of 99998 are cut from 100003 to 99999.
    store().setInt("Total_Coin", 99998);
    store().flush();

    fireUp(1);
    // The loop ends on the frame that empties the coin ball's cell, or after 60 frames. Looking at
    // the shot right then matters, because a fixed longer wait could let it land first.
    for (int frame = 0; frame < 60 && grid(14) != 0; ++frame) h.frames(1);
    ASSERT_EQ(grid(14), 0);
    EXPECT_NE(game->getShot(), nullptr) << "the shot flies on";
    h.advance(2.0f);
    EXPECT_EQ(store().getInt("Total_Coin"), 99999);
    EXPECT_EQ(playOf(*game).coinCount, 99999);

    // Coins spent while a coin flies stay spent: the five are added to the total as it is on arrival.
    catsOf(*game).sendCoinToCounter(fieldOf(*game).cellPosition(4));
    // The coin is still in the air when the total drops to 40. An arrival that wrote back a sum
    // worked out at the start would undo the spending; adding to the current value gives 40 + 5 =
    // 45.
    h.advance(0.1f);
    store().setInt("Total_Coin", 40);
    store().flush();
    h.advance(2.0f);
    EXPECT_EQ(store().getInt("Total_Coin"), 45);
}

class BubbleBossTest : public BubbleLevelFixture {
protected:
    // Level 1's board replaced by a top row with the boss's stone in cell 5, played as level `level`.
    void startBoss(int level, int life) {
        start();
        // The level number changes after start, so the scene is still built as level 1 and only
        // what is read later sees the boss level.
        playOf(*game).currentLevel = level;
        std::map<int, int> balls = anchoredBoard();
        balls[5] = 21;
        setBoard(balls);
        // These fields are filled in by hand before buildBoss, which creates the boss and cover
        // sprites. Life begins at its maximum, so no heart is empty at first.
        catsOf(*game).state().isBossLevel = true;
        catsOf(*game).state().bossMaxLife = catsOf(*game).state().bossLife = life;
        catsOf(*game).buildBoss();
        // A failed ASSERT leaves only this helper, not the test that called it; it also requires
        // the function to return void.
        ASSERT_NE(catsOf(*game).state().bossSprite, nullptr);
        ASSERT_NE(catsOf(*game).state().bossCoverSprite, nullptr);
    }
    // Lost hit points are read from what the player sees: each one shows as a visible empty heart
    // directly under the top bar. The cast passes over children that aren't sprites.
    int emptyHearts() const {
        int count = 0;
        for (const eng::Node* child : game->getTopBar()->getChildren()) {
            const auto* heart = dynamic_cast<const eng::Sprite*>(child);
            count += heart != nullptr && heart->isVisible() && eng::test::showsImage(heart, "boss_heart_empty.png") ? 1
                                                                                                                    : 0;
        }
        return count;
    }
};

TEST_F(BubbleBossTest, ItWakesWhenTheBoardComesNearAndThrowsEverySecondShotOnLevel45) {
    startBoss(45, 2);
    catsOf(*game).state().bossShotInterval = 2;
    h.advance(0.2f);
    EXPECT_TRUE(catsOf(*game).state().bossActive) << "the board's top is within reach of the screen";
    EXPECT_NE(h.findByTag(BubbleGame::kBossAlarmTag), nullptr);
    h.advance(3.0f);
    EXPECT_EQ(h.findByTag(BubbleGame::kBossAlarmTag), nullptr) << "the banner came and went";

    // The shot count is set directly so that no real shots are needed. With an interval of 2,
    // count 3 leaves a remainder and nothing is thrown, while count 4 divides evenly.
    catsOf(*game).state().bossShotCount = 3;
    catsOf(*game).bossShootBalls();
    EXPECT_EQ(grid(14), 0) << "no throw on an odd shot";

    catsOf(*game).state().bossShotCount = 4;
    catsOf(*game).bossShootBalls();
    // The lowest ball of columns 2..7 is cell 7: six balls into row 1, columns 4..9.
    for (int cell = 14; cell <= 19; ++cell) {
        EXPECT_GE(grid(cell), 1) << "cell " << cell;
        EXPECT_LE(grid(cell), 3) << "cell " << cell;
        EXPECT_TRUE(catsOf(*game).isBossBallCell(cell)) << "cell " << cell;
    }
    h.advance(0.7f);
    EXPECT_FALSE(catsOf(*game).isBossBallCell(14)) << "the throw has landed";
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(19));
}

TEST_F(BubbleBossTest, ThreeHitPointsTakeTwoCoverHitsAndOneOnTheBoss) {
    startBoss(61, 3);
    EXPECT_FALSE(catsOf(*game).bossCollision({0.0f, 0.0f})) << "far from the cover";
    // The position is copied here, so it can be used for the second hit without going through the
    // sprite again.
    const eng::Vec2 at = catsOf(*game).state().bossSprite->getPosition();

    EXPECT_TRUE(catsOf(*game).bossCollision(at));
    EXPECT_EQ(catsOf(*game).state().bossLife, 2);
    EXPECT_NE(catsOf(*game).state().bossCoverSprite, nullptr) << "the first hit keeps the cover";
    EXPECT_EQ(emptyHearts(), 1);

    // The second hit takes life from 2 to 1 and removes the cover. The boss itself remains, so the
    // game goes on.
    EXPECT_TRUE(catsOf(*game).bossCollision(at));
    EXPECT_EQ(catsOf(*game).state().bossCoverSprite, nullptr);
    EXPECT_EQ(emptyHearts(), 2);
    EXPECT_TRUE(playOf(*game).gameReady);

    // The last hit is aimed at the boss's position at this moment. It takes life from 1 to 0,
    // removes the sprite and ends the game as won.
    EXPECT_TRUE(catsOf(*game).bossCollision(catsOf(*game).state().bossSprite->getPosition()));
    EXPECT_EQ(catsOf(*game).state().bossLife, 0);
    EXPECT_EQ(catsOf(*game).state().bossSprite, nullptr);
    EXPECT_EQ(emptyHearts(), 3);
    EXPECT_FALSE(playOf(*game).gameReady) << "the boss is beaten: won";
}

}  // namespace
