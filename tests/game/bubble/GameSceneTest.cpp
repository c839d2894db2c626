// The bubble level game on the headless harness, driven by touches at design points and the clock: the set-up from
// the stored values, the ready drop, aiming, swapping and firing, a group of three that pops with the ball hanging
// from it, a cleared top row that wins with the level's progress stored and the level-complete popup, the board
// sinking to the lose line with the level-failed popup, and the pause that holds the board.
#include "game/bubble/GameScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"
#include "tests/game/bubble/BubbleTestScreen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override { bubble_test::useTallPhone(14, false); }

    static eng::Settings& store() { return eng::Settings::getInstance(); }

    void start(int level) {
        store().setInt("current_level", level);
        store().flush();
        startStored();
    }
    void startStored() {
        h.run(GameScene::scene());
        game = eng::test::mainLayer<GameScene>(h.getScene());
        ASSERT_NE(game, nullptr);
    }
    void waitReady() {
        h.advance(5.0f);
        ASSERT_TRUE(playOf(*game).gameReady);
    }

    // A point of the turned layer, on the screen.
    eng::Vec2 screen(eng::Vec2 layerPoint) const { return game->convertToWorldSpace(layerPoint); }
    void press(eng::Vec2 layerPoint) { bubble_test::pressLayer(h, *game, layerPoint); }
    void release(eng::Vec2 layerPoint) { bubble_test::releaseLayer(h, *game, layerPoint); }
    void fireUp(int value) { bubble_test::fireUp(h, *game, value); }

    // Replaces the board with these balls (cell -> value) and waits until the fast drop has pulled it down.
    void setBoard(const std::map<int, int>& balls) {
        bubble_test::replaceBoard(*game, balls);
        h.advance(3.5f);
        ASSERT_FALSE(playOf(*game).fastDropping);
    }

    bool titleShows(const char* texture) const {
        const auto* title = h.findByName<eng::Sprite>(setting_panel::kTitleName);
        return title != nullptr && title->isVisible() &&
               title->getTexture() == eng::TextureCache::getInstance()->addImage(texture);
    }
    int lowestRowY() const {
        const int lowest = fieldOf(*game).board.lowestOccupiedCell();
        return static_cast<int>(fieldOf(*game).geometry.rowCenterY(BubbleBoard::rowOf(lowest)));
    }

    eng::test::Harness h;
    GameScene* game = nullptr;
};

TEST_F(GameSceneTest, SetUpReadsTheStoreAndBuildsTheLevelsBoard) {
    store().setInt("complete_level", 200);
    store().setInt("Total_Coin", 123456);
    store().setInt("Bubble_Shooter_Item_2", 3);
    start(131);
    EXPECT_EQ(playOf(*game).currentLevel, 130);
    EXPECT_EQ(playOf(*game).completeLevel, 130);
    EXPECT_EQ(playOf(*game).coinCount, 99999);
    EXPECT_EQ(itemsOf(*game).state().itemCount[2], 3);
    EXPECT_EQ(store().getInt("mapcenter_level"), 130);

    int balls = 0;
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        const bool occupied = fieldOf(*game).board.ballGrid[static_cast<size_t>(cell)] > 0;
        balls += occupied ? 1 : 0;
        EXPECT_EQ(fieldOf(*game).hasBallSprite(cell), occupied) << "cell " << cell;
    }
    EXPECT_EQ(playOf(*game).targetScore, 7 * balls);
    EXPECT_EQ(store().getInt("target_score"), 7 * balls);
    EXPECT_TRUE(fieldOf(*game).board.hasBallColor(shooterOf(*game).currentValue));
    EXPECT_EQ(game->getRotation(), -90.0f);
    EXPECT_FLOAT_EQ(game->getScaleY(), 0.8f);
}

TEST_F(GameSceneTest, FirstRunPlaysLevelOneAndTheReadyDropSettlesTheBoard) {
    startStored();
    EXPECT_EQ(playOf(*game).currentLevel, 1);
    EXPECT_FALSE(playOf(*game).gameReady);
    EXPECT_FALSE(game->getPauseButton()->isEnabled());
    waitReady();
    EXPECT_TRUE(game->getPauseButton()->isEnabled());
    // The lowest row ends one row above the middle, then sinks a little every 0.1 s.
    const float expected = fieldOf(*game).readyCenterY + fieldOf(*game).geometry.rowHeight;
    EXPECT_NEAR(static_cast<float>(lowestRowY()), expected, 40.0f);
    EXPECT_LT(static_cast<float>(lowestRowY()), expected);
}

TEST_F(GameSceneTest, AimLineShowsBetweenItsAnglesAndFollowsTheFinger) {
    start(1);
    waitReady();
    const eng::Vec2 from = fieldOf(*game).currentBallPos;
    press({from.x + 100.0f, from.y + 300.0f});
    EXPECT_NE(h.findByTag(BubbleGame::kAimDotTagBase), nullptr);
    EXPECT_GT(game->getCannon()->getRotation(), 0.0f) << "turned right, clockwise from up";
    // 29 degrees: too flat for a line, but the release still fires that way.
    h.move(screen({from.x + 1000.0f, from.y + 554.0f}).x, screen({from.x + 1000.0f, from.y + 554.0f}).y);
    EXPECT_EQ(h.findByTag(BubbleGame::kAimDotTagBase), nullptr);
    release({from.x + 1000.0f, from.y + 554.0f});
    ASSERT_NE(game->getShot(), nullptr);
    EXPECT_GT(shooterOf(*game).shotVelocity.x, 0.0f);
}

TEST_F(GameSceneTest, TapOnTheNextBallSwapsTheWaitingBalls) {
    start(1);
    waitReady();
    shooterOf(*game).currentValue = 2;
    shooterOf(*game).nextValue = 5;
    press(fieldOf(*game).nextBallPos);
    release(fieldOf(*game).nextBallPos);
    EXPECT_EQ(shooterOf(*game).currentValue, 5);
    EXPECT_EQ(shooterOf(*game).nextValue, 2);
    EXPECT_EQ(game->getShot(), nullptr) << "a swap does not fire";
    // Released outside the square: nothing happens.
    press(fieldOf(*game).nextBallPos);
    release({fieldOf(*game).nextBallPos.x + 60.0f * fScaleX, fieldOf(*game).nextBallPos.y});
    EXPECT_EQ(shooterOf(*game).currentValue, 5);
}

TEST_F(GameSceneTest, GroupOfThreePopsAndTheBallHangingFromItFalls) {
    start(1);
    waitReady();
    // Row 0: two blue balls in the middle and anchors at both ends; a yellow ball hangs only from the blue pair.
    setBoard({{0, 3}, {4, 2}, {5, 2}, {9, 3}, {13, 4}});
    fireUp(2);
    h.advance(1.0f);
    for (const int cell : {4, 5, 13, 14}) {
        EXPECT_FALSE(fieldOf(*game).hasBallSprite(cell)) << "cell " << cell;
        EXPECT_EQ(fieldOf(*game).board.ballGrid[static_cast<size_t>(cell)], 0) << "cell " << cell;
    }
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(0));
    EXPECT_TRUE(fieldOf(*game).hasBallSprite(9));
    EXPECT_EQ(playOf(*game).score, 3 * 7 + 7);
    EXPECT_EQ(matchOf(*game).comboCount, 1);
    EXPECT_TRUE(playOf(*game).boardSettled);
    EXPECT_TRUE(playOf(*game).gameReady);
    EXPECT_EQ(store().getInt("level_score"), playOf(*game).score);
}

TEST_F(GameSceneTest, GroupsInARowCountAsACombo) {
    start(1);
    waitReady();
    const std::map<int, int> pair{{0, 3}, {4, 2}, {5, 2}, {9, 3}};
    const auto comboShown = [this] {
        for (const eng::Node* child : game->getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child);
            if (eng::test::showsImage(sprite, "txt_combo.png")) {
                return true;
            }
        }
        return false;
    };
    setBoard(pair);
    fireUp(2);
    h.advance(0.5f);
    EXPECT_EQ(matchOf(*game).comboCount, 1);
    EXPECT_FALSE(comboShown());

    setBoard(pair);
    fireUp(2);
    for (int frame = 0; frame < 30 && !comboShown(); ++frame) {
        h.frames(1);
    }
    EXPECT_EQ(matchOf(*game).comboCount, 2);
    EXPECT_TRUE(comboShown()) << "the second group in a row shows the combo";
    EXPECT_EQ(playOf(*game).score, 2 * 21);

    // A landing that pops nothing starts the count again.
    setBoard({{0, 3}, {4, 1}, {5, 1}, {9, 3}});
    fireUp(2);
    h.advance(0.5f);
    EXPECT_EQ(matchOf(*game).comboCount, 0);
    EXPECT_EQ(fieldOf(*game).board.ballGrid[14], 2);
}

TEST_F(GameSceneTest, ClearingTheTopRowWinsStoresTheLevelAndOpensTheCompletePopup) {
    start(1);
    waitReady();
    std::map<int, int> row;
    for (int cell = 0; cell < BubbleBoard::kColumns; ++cell) {
        row[cell] = 2;
    }
    setBoard(row);
    fireUp(2);
    h.advance(0.5f);
    EXPECT_FALSE(playOf(*game).gameReady) << "the top row is empty: won";
    EXPECT_EQ(store().getInt("complete_level"), 1);
    EXPECT_EQ(store().getInt("current_life"), 5);
    EXPECT_EQ(game->getPanel()->Popup_Star_Count, 0) << "the popup waits for the celebration";

    h.advance(10.0f);
    ASSERT_TRUE(titleShows("Level_complete_txt.png"));
    // 11 balls at 7 and the bonus of 20, then every ball of the shower at 7.
    EXPECT_GE(playOf(*game).score, 11 * 7 + 20 + 16 * 7);
    // Stored at the moment of the win, before the winning group and the shower have paid.
    EXPECT_GE(store().getInt("highscore1", -1), 0);
    EXPECT_EQ(store().getInt("current_level"), 2);
    const int stars = store().getInt("Bubble_Shooter_Star_1");
    EXPECT_TRUE(stars == 2 || stars == 3) << stars;
    EXPECT_EQ(stars, game->getPanel()->Popup_Star_Count);
    EXPECT_TRUE(store().getBool("Main_Level_Open_15"));
    EXPECT_FALSE(store().getBool("Minigame_Open_9"));
    EXPECT_EQ(game->getShopButton()->getOpacity(), 150);
}

TEST_F(GameSceneTest, TheBoardSinksToTheLoseLineAndTheLevelFails) {
    start(1);
    waitReady();
    const float top = fieldOf(*game).geometry.gridTopY;
    h.advance(1.0f);
    // Level 1 sinks 0.4 fScaleX a step, ten steps a second.
    EXPECT_NEAR(top - fieldOf(*game).geometry.gridTopY, 10.0f * 0.4f * fScaleX, 0.4f * fScaleX + 0.01f);

    h.advance(70.0f);
    EXPECT_FALSE(playOf(*game).gameReady);
    EXPECT_TRUE(titleShows("Level_failed_txt.png"));
    EXPECT_EQ(store().getInt("complete_level"), 0);
    EXPECT_EQ(store().getInt("current_level"), 1);
    EXPECT_EQ(game->getShopButton()->getOpacity(), 150);
}

TEST_F(GameSceneTest, PausePopupHoldsTheBoard) {
    start(1);
    waitReady();
    h.tap(game->getPauseButton());
    ASSERT_TRUE(Resume_Value);
    EXPECT_TRUE(titleShows("Level_pause_txt.png"));
    const float top = fieldOf(*game).geometry.gridTopY;
    h.advance(2.0f);
    EXPECT_FLOAT_EQ(fieldOf(*game).geometry.gridTopY, top);
    Resume_Value = false;
    h.advance(0.5f);
    EXPECT_LT(fieldOf(*game).geometry.gridTopY, top);
}

}  // namespace
