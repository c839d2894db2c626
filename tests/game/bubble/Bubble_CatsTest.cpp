// Cats, coin balls and the boss of a bubble level on the harness: level 1's cats riding their balls and freed to
// the counter, a cat whose ball falls winning the level, coins flying to the stored total, and the boss's alarm,
// throw, cover and end.
#include <gtest/gtest.h>

#include <map>

#include "engine/render/Sprite.h"
#include "tests/game/bubble/Bubble_SpecialsFixture.h"

namespace {

using Bubble_CatsTest = BubbleLevelFixture;

std::map<int, int> anchoredBoard() {
    std::map<int, int> balls;
    fillRow(balls, 0, 3);
    return balls;
}

TEST_F(Bubble_CatsTest, LevelOnesThreeCatsRideTheirBallsAndTheLastArrivalWins) {
    start();
    ASSERT_EQ(game->catTotal, 3);
    for (const int cell : {7, 37, 61}) {
        ASSERT_TRUE(game->hasBallSprite(cell)) << "cell " << cell;
        EXPECT_EQ(game->ballSprite(cell)->getChildrenCount(), 1u) << "a cat on cell " << cell;
    }
    game->catHitProcess(37, game->cellPosition(37));
    EXPECT_EQ(game->catCells[1][0], -1) << "the slot is free at once";
    EXPECT_NE(h.findByTag(Bubble_Game::kFallingCatTagBase + 1), nullptr);
    game->catHitProcess(37, game->cellPosition(37));
    h.advance(3.0f);
    EXPECT_EQ(game->catFreed, 1) << "a cell frees its cat once";
    EXPECT_TRUE(game->gameReady);

    game->catHitProcess(7, game->cellPosition(7));
    game->catHitProcess(61, game->cellPosition(61));
    h.advance(0.4f);
    EXPECT_TRUE(game->gameReady) << "the cats are still on their way";
    h.advance(3.0f);
    EXPECT_EQ(game->catFreed, 3);
    EXPECT_FALSE(game->gameReady) << "won";
    const auto* falling = h.findByTag<eng::Sprite>(Bubble_Game::kFallingCatTagBase + 2);
    ASSERT_NE(falling, nullptr);
    EXPECT_LT(falling->getPositionY(), game->cannonBaseY) << "freed cats gather at the bottom";
}

TEST_F(Bubble_CatsTest, ACatWhoseBallFallsIsFreedLikeAPoppedOne) {
    start();
    std::map<int, int> balls = anchoredBoard();
    for (const int cell : {3, 4, 5}) balls[cell] = 2;
    balls[14] = 1;
    setBoard(balls);
    game->catCells[0] = {1, 4};
    game->placeCats();
    ASSERT_EQ(game->catTotal, 1);
    land(13, 2);  // pops 3, 4, 5 and itself; the red ball with the cat hung from 4 and 5
    EXPECT_EQ(logic(14), 0) << "it fell with the drop";
    h.advance(3.0f);
    EXPECT_EQ(game->catFreed, 1);
    EXPECT_FALSE(game->gameReady) << "every cat of a level without the boss: won";
}

TEST_F(Bubble_CatsTest, ACoinBallPaysFiveCoinsIntoTheStoredTotalUpToItsCap) {
    start();
    std::map<int, int> balls = anchoredBoard();
    balls[14] = 16;
    setBoard(balls);
    store().setInt("Total_Coin", 99998);
    store().flush();

    fireUp(1);
    for (int frame = 0; frame < 60 && grid(14) != 0; ++frame) h.frames(1);
    ASSERT_EQ(grid(14), 0);
    EXPECT_NE(game->getShot(), nullptr) << "the shot flies on";
    h.advance(2.0f);
    EXPECT_EQ(store().getInt("Total_Coin"), 99999);
    EXPECT_EQ(game->coinCount, 99999);

    // Coins spent while a coin flies stay spent: the five are added to the total as it is on arrival.
    game->sendCoinToCounter(game->cellPosition(4));
    h.advance(0.1f);
    store().setInt("Total_Coin", 40);
    store().flush();
    h.advance(2.0f);
    EXPECT_EQ(store().getInt("Total_Coin"), 45);
}

class Bubble_BossTest : public BubbleLevelFixture {
protected:
    // Level 1's board replaced by a top row with the boss's stone in cell 5, played as level `level`.
    void startBoss(int level, int life) {
        start();
        game->currentLevel = level;
        std::map<int, int> balls = anchoredBoard();
        balls[5] = 21;
        setBoard(balls);
        game->isBossLevel = true;
        game->bossMaxLife = game->bossLife = life;
        game->buildBoss();
        ASSERT_NE(game->bossSprite, nullptr);
        ASSERT_NE(game->bossCoverSprite, nullptr);
    }
    int emptyHearts() const {
        int count = 0;
        for (const eng::Node* child : game->getTopBar()->getChildren()) {
            const auto* heart = dynamic_cast<const eng::Sprite*>(child);
            count += heart != nullptr && heart->isVisible() && eng::test::showsImage(heart, "boss_heart_empty.png") ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Bubble_BossTest, ItWakesWhenTheBoardComesNearAndThrowsEverySecondShotOnLevel45) {
    startBoss(45, 2);
    game->bossShotInterval = 2;
    h.advance(0.2f);
    EXPECT_TRUE(game->bossActive) << "the board's top is within reach of the screen";
    EXPECT_NE(h.findByTag(Bubble_Game::kBossAlarmTag), nullptr);
    h.advance(3.0f);
    EXPECT_EQ(h.findByTag(Bubble_Game::kBossAlarmTag), nullptr) << "the banner came and went";

    game->bossShotCount = 3;
    game->bossShootBalls();
    EXPECT_EQ(grid(14), 0) << "no throw on an odd shot";

    game->bossShotCount = 4;
    game->bossShootBalls();
    // The lowest ball of columns 2..7 is cell 7: six balls into row 1, columns 4..9.
    for (int cell = 14; cell <= 19; ++cell) {
        EXPECT_GE(grid(cell), 1) << "cell " << cell;
        EXPECT_LE(grid(cell), 3) << "cell " << cell;
        EXPECT_TRUE(game->isBossBallCell(cell)) << "cell " << cell;
    }
    h.advance(0.7f);
    EXPECT_FALSE(game->isBossBallCell(14)) << "the throw has landed";
    EXPECT_TRUE(game->hasBallSprite(19));
}

TEST_F(Bubble_BossTest, ThreeHitPointsTakeTwoCoverHitsAndOneOnTheBoss) {
    startBoss(61, 3);
    EXPECT_FALSE(game->bossCollision({0.0f, 0.0f})) << "far from the cover";
    const eng::Vec2 at = game->bossSprite->getPosition();

    EXPECT_TRUE(game->bossCollision(at));
    EXPECT_EQ(game->bossLife, 2);
    EXPECT_NE(game->bossCoverSprite, nullptr) << "the first hit keeps the cover";
    EXPECT_EQ(emptyHearts(), 1);

    EXPECT_TRUE(game->bossCollision(at));
    EXPECT_EQ(game->bossCoverSprite, nullptr);
    EXPECT_EQ(emptyHearts(), 2);
    EXPECT_TRUE(game->gameReady);

    EXPECT_TRUE(game->bossCollision(game->bossSprite->getPosition()));
    EXPECT_EQ(game->bossLife, 0);
    EXPECT_EQ(game->bossSprite, nullptr);
    EXPECT_EQ(emptyHearts(), 3);
    EXPECT_FALSE(game->gameReady) << "the boss is beaten: won";
}

}  // namespace
