// The bubble challenge on the headless harness: its board from the layouts of levels 71..100 with 100 shots, the
// shots counting down to a refusal at 0, the refill of a board shot far down, and the end when the shots run out
// with the best score stored and no level progress.
#include "game/bubble/GameChallengeScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"
#include "game/bubble/BubbleLevelTables.h"
#include "game/bubble/Power_Purchase_Screen.h"
#include "tests/game/bubble/BubbleTestScreen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

// SetUp already runs a challenge on the store as it stands. A test that needs other stored values
// has to write them and run a new scene, then fetch `game` again, because the old pointer belongs
// to the scene that was replaced.
class GameChallengeSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        bubble_test::useTallPhone(15, true);
        h.run(GameChallengeScene::scene());
        game = eng::test::mainLayer<GameChallengeScene>(h.getScene());
        ASSERT_NE(game, nullptr);
    }

    static eng::Settings& store() { return eng::Settings::getInstance(); }

    // The wait covers the ready drop of the full layout. Tests that fire or use items call this
    // first, since the game must be ready before it takes a shot.
    void waitReady() {
        h.advance(9.5f);
        ASSERT_TRUE(playOf(*game).gameReady);
    }
    // The harness taps in screen coordinates, while the cannon and the board are given in the
    // layer's own, so the point is converted first.
    void tapLayer(eng::Vec2 layerPoint) { h.tap(game->convertToWorldSpace(layerPoint)); }
    // Straight up from the cannon.
    void fireUp() { tapLayer({fieldOf(*game).currentBallPos.x, fieldOf(*game).shooterLineY + 200.0f}); }

    // The board becomes these balls with row 0 at `gridTopY`; the fast drop and the refill follow.
    void setBoard(const std::map<int, int>& balls, float gridTopY) {
        // The height is set before the balls are exchanged, so that the new board starts out on a
        // grid whose top is already in place.
        fieldOf(*game).geometry.gridTopY = gridTopY;
        bubble_test::replaceBoard(*game, balls);
    }

    // A new challenge with these item counts and coins, after its ready drop.
    void restart(int itemCount, int coins) {
        // Counts and coins are written and flushed before the scene is created, because the item
        // buttons are set up from the stored counts.
        for (int k = 0; k < BubbleGame::kItemCount; ++k) {
            store().setInt("Bubble_Shooter_Item_" + std::to_string(k), itemCount);
        }
        store().setInt("Total_Coin", coins);
        store().flush();
        h.run(GameChallengeScene::scene());
        game = eng::test::mainLayer<GameChallengeScene>(h.getScene());
        waitReady();
    }

    eng::test::Harness h;
    // Points into the running scene and is not owned by the test. It has to be looked up again
    // after each h.run.
    GameChallengeScene* game = nullptr;
};

// The test does not know which layout was picked, so it compares the board with all thirty and
// asks for at least one full match. A board mixed from two layouts would match none.
TEST_F(GameChallengeSceneTest, StartsWithALayoutOfLevels71To100AndAHundredShots) {
    int matched = 0;
    for (int level = 71; level <= 100; ++level) {
        bool same = true;
        for (int cell = 0; cell < 400 && same; ++cell) {
            // Cells are numbered row by row with ten columns, so cell 137 is row 13, column 7.
            // Levels count from 1 and the table from 0, hence level - 1.
            same = fieldOf(*game).board.ballGrid[static_cast<size_t>(cell)] ==
                   gLevelBallType[level - 1][cell / 10][cell % 10];
        }
        matched += same ? 1 : 0;
    }
    // At least one and not exactly one, so that the test still holds if two layouts are equal.
    EXPECT_GE(matched, 1);
    EXPECT_EQ(playOf(*game).shotsLeft, 100);
    EXPECT_EQ(playOf(*game).targetScore, 7000);
    EXPECT_EQ(store().getInt("target_score"), 7000);
    EXPECT_EQ(game->getShotsLabel()->getString(), "100");
    EXPECT_EQ(game->getTopBar(), nullptr);
    EXPECT_EQ(BSM_Setting, game->getPanel());
}

TEST_F(GameChallengeSceneTest, EachShotCountsDownAndNoneLeavesAtZero) {
    waitReady();
    fireUp();
    EXPECT_EQ(playOf(*game).shotsLeft, 99);
    EXPECT_EQ(game->getShotsLabel()->getString(), "99");
    // Gives the first shot time to finish, so that the missing shot below is due to the count of 0
    // and not to one still in flight.
    h.advance(2.0f);
    game->setBallCountValue(0);
    fireUp();
    EXPECT_EQ(game->getShot(), nullptr);
    // The refused shot must not take the count below 0.
    EXPECT_EQ(playOf(*game).shotsLeft, 0);
}

TEST_F(GameChallengeSceneTest, ABoardShotFarDownIsRefilledWithTwentyRows) {
    waitReady();
    // Rows 0..16: the lowest row is 16, high above the middle, so the board is pulled down and refilled.
    std::map<int, int> balls;
    // Every third cell from 0 to 168 gets a ball, which makes row 16 the lowest. The colours run
    // through 1 to 7.
    for (int cell = 0; cell <= 169; cell += 3) {
        balls[cell] = 1 + cell % 7;
    }
    setBoard(balls, 2000.0f);
    h.advance(8.0f);
    // The cells are compared only once the drop is over, because the refill renumbers the board
    // during it.
    ASSERT_FALSE(playOf(*game).fastDropping);
    for (const auto& [cell, value] : balls) {
        // Twenty new rows of ten cells push each old ball 200 cells on, with its colour unchanged:
        // the last one moves from cell 168 to 368.
        EXPECT_EQ(fieldOf(*game).board.ballGrid[static_cast<size_t>(cell + 200)], value) << "cell " << cell;
        EXPECT_TRUE(fieldOf(*game).hasBallSprite(cell + 200)) << "cell " << cell;
    }
    // The new rows may have gaps, so the test does not ask for 200 balls. It asks for some, and
    // for a sprite exactly where the board holds a ball.
    int newBalls = 0;
    for (int cell = 0; cell < 200; ++cell) {
        const bool occupied = fieldOf(*game).board.ballGrid[static_cast<size_t>(cell)] > 0;
        newBalls += occupied ? 1 : 0;
        EXPECT_EQ(fieldOf(*game).hasBallSprite(cell), occupied) << "cell " << cell;
    }
    EXPECT_GT(newBalls, 0);
}

// The other side of the refill limit: a lowest row of 16 is refilled in the test above, while 17
// is not. Cell 175 is row 17, column 5.
TEST_F(GameChallengeSceneTest, ABoardWhoseLowestRowIs17GetsNoNewRows) {
    waitReady();
    setBoard({{0, 1}, {175, 2}}, 2000.0f);
    h.advance(8.0f);
    ASSERT_FALSE(playOf(*game).fastDropping);
    // A refill would have moved this ball to cell 375, so finding it at 175 shows that no rows
    // were added.
    EXPECT_EQ(fieldOf(*game).board.lowestOccupiedCell(), 175);
    // Starts at 1 because cell 0 still holds its own ball.
    for (int cell = 1; cell < 175; ++cell) {
        EXPECT_EQ(fieldOf(*game).board.ballGrid[static_cast<size_t>(cell)], 0) << "cell " << cell;
    }
}

TEST_F(GameChallengeSceneTest, TheLastShotEndsTheChallengeAndStoresTheBestScore) {
    // A low best score is stored before the new scene starts, so that the 500 set below beats it.
    store().setInt("challenge_highscore", 10);
    store().flush();
    h.run(GameChallengeScene::scene());
    game = eng::test::mainLayer<GameChallengeScene>(h.getScene());
    waitReady();
    game->setBallCountValue(1);
    playOf(*game).score = 500;
    // A shot through an empty column leaves the window without a landing, and still counts as the last one.
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        // Sprites and board values are kept separately, so both are emptied. Clearing the board
        // alone would leave the sprites on screen.
        fieldOf(*game).removeBallSprite(cell);
    }
    fieldOf(*game).board.clear();
    fieldOf(*game).addBallSprite(0, 3);
    playOf(*game).boardSettled = false;  // no fast drop of the emptied board before the shot
    fireUp();
    h.advance(1.0f);
    // One second is enough for the shot to leave the window. The best score is already stored
    // then, before the celebration adds its points.
    EXPECT_FALSE(playOf(*game).gameReady);
    EXPECT_EQ(store().getInt("challenge_highscore"), 500);
    h.advance(5.0f);
    EXPECT_GT(playOf(*game).score, 500) << "the celebration pays its balls";
    // A finished challenge must not look like a won level: the completed level, current level and
    // stars keep their first-run values.
    EXPECT_EQ(store().getInt("complete_level"), 0);
    EXPECT_EQ(store().getInt("current_level"), 1);
    EXPECT_EQ(store().getInt("Bubble_Shooter_Star_1"), 0);
}

TEST_F(GameChallengeSceneTest, ItemButtonsIgnoreTapsWhileTheShopIsUp) {
    restart(2, 0);
    // Brings the shop up, which also sets Resume_Value, checked below as the sign that the game is
    // held.
    game->getShop()->Entry_Exit_Effect(0);
    h.advance(0.3f);
    ASSERT_TRUE(Resume_Value);
    // activate() calls the button directly, without a touch, so the refusal has to come from the
    // game and not from the shop covering the button. The counts must stay at 2 and -1 must remain
    // as the mark for no item.
    for (const int item : {0, 1, 4}) game->getItemButton(item)->activate();
    EXPECT_EQ(itemsOf(*game).state().loadedItem, -1);
    EXPECT_EQ(itemsOf(*game).state().itemMode, -1);
    for (const int item : {0, 1, 4}) {
        EXPECT_EQ(store().getInt("Bubble_Shooter_Item_" + std::to_string(item)), 2) << "item " << item;
    }
}

// Follows one bomb, item 2, through its life: the stored count is 0 at the start, the purchase
// enables the button, and loading the bomb spends it again, so the count ends at 0.
TEST_F(GameChallengeSceneTest, AnItemBoughtDuringTheChallengeCanBeUsedAtOnce) {
    restart(0, 1000);
    eng::MenuItemSprite* bomb = game->getItemButton(2);
    ASSERT_FALSE(bomb->isEnabled()) << "no bomb shot at the start";
    game->getShop()->Purchased_Item(2);
    // The game needs a frame to take up the purchase and enable the button.
    h.frames(1);
    EXPECT_TRUE(bomb->isEnabled());
    EXPECT_EQ(game->getItemIcon(2)->getLocalZOrder(), BubbleGame::kIconZ) << "its icon comes up over the pad";
    bomb->activate();
    EXPECT_EQ(itemsOf(*game).state().loadedItem, 2);
    // Loading the item replaces the ball waiting in the cannon: 33 is the value the shooter holds
    // for item 2.
    EXPECT_EQ(shooterOf(*game).currentValue, 33);
    EXPECT_EQ(store().getInt("Bubble_Shooter_Item_2"), 0);
    EXPECT_FALSE(game->getItemButton(3)->isEnabled()) << "items not bought stay off";
}

TEST_F(GameChallengeSceneTest, TheFinishedChallengeEndsWithTheMiniGamesCompletePopup) {
    waitReady();
    game->setBallCountValue(1);
    bubble_test::replaceBoard(*game, {{0, 3}, {1, 3}, {2, 4}});
    playOf(*game).boardSettled = false;
    fireUp();
    h.advance(1.0f);
    ASSERT_FALSE(playOf(*game).gameReady);
    // A popup button can exist while it is parked out of view, so finding the node is not enough.
    // It counts as offered only when it has left Park_Position.
    const auto offered = [this](PopupButton button) {
        const eng::Node* node = h.findByName(setting_panel::popupButtonName(button));
        return node != nullptr && node->getPosition() != Park_Position;
    };
    EXPECT_FALSE(offered(PopupButton::Replay)) << "not before the celebration is over";
    // The popup follows the celebration, so the same check that failed one second after the shot
    // must pass after this wait.
    h.advance(8.0f);
    EXPECT_TRUE(offered(PopupButton::Replay));
    EXPECT_TRUE(offered(PopupButton::Menu));
    EXPECT_FALSE(offered(PopupButton::Home));
    // The middle of the 1024 by 768 design area, which shows that the card has finished moving in.
    EXPECT_EQ(h.findByName(setting_panel::kCardName)->getPosition(), eng::Vec2(512.0f, 384.0f));
    EXPECT_EQ(game->getShopButton()->getOpacity(), 150) << "the shop no longer opens over the popup";
    EXPECT_TRUE(h.shot(h.getWritablePath() + "/challenge_end.png"));
}

}  // namespace
