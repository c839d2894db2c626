// The flying game on the headless harness, driven by taps and the clock: from house 8 of the level map through a
// hundred lifting taps to level complete with the mini-game stored open; the drop that a tap can stop, the drop that
// fails the level, and the crash that no tap helps; from the mini-game menu, the coins, the heart and the speed-up
// of the unlocked mini-game, ending in the level-failed popup without a life taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/PixelCollision.h"
#include "game/app/setting_panel.h"
#include "game/arcade/Flappy_Pony.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

// The band the test flies in: above the standing obstacles' tips (layer y 190 at most, the pony's hit region
// starting 29 points above its position) and, with a hop's 55 points on top, below the hanging ones' (624 at the
// least, the pony 188 tall).
constexpr float kClimbFrom = 230.0f;
constexpr float kClimbTo = 360.0f;
constexpr int kClimbTapFrames = 4;
const eng::Vec2 kDropEnd(110, -350);

class Flappy_PonyTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_test::writeFirstRunDefaults();
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 8;
    }
    void TearDown() override { PixelCollision::destroyInstance(); }

    void grab() {
        game = mainLayer<Flappy_Pony>(h.getScene());
        ASSERT_NE(game, nullptr);
    }
    void start() {
        h.run(Flappy_Pony::createScene());
        grab();
    }
    void startFromMap() {
        ASSERT_NO_FATAL_FAILURE(game_test::tapHouseNearCentre(h, 8));
        EXPECT_EQ(which_level, 8);
        EXPECT_FALSE(Yes_Open_MiniGame);
        h.advance(0.8f);
        grab();
    }
    // The child unlocked the flying game before and opens its tile on the second page of the menu.
    void startFromMenu() {
        eng::Settings::getInstance().setBool("Minigame_Open_5", true);
        eng::Settings::getInstance().flush();
        which_level = 15;
        h.run(minigame_levelscreen::createScene());
        auto* menu = mainLayer<minigame_levelscreen>(h.getScene());
        ASSERT_NE(menu, nullptr);
        h.advance(1.1f);
        h.tap(menu->getNextButton());
        h.advance(1.5f);
        h.tap(menu->getTile(miniGameTileOfTag(4)->number));
        h.advance(2.2f);
        EXPECT_TRUE(Yes_Open_MiniGame);
        EXPECT_EQ(which_level, 15);
        grab();
    }

    eng::SkeletonAnimation* pony() const { return game->getPony(); }
    float ponyY() const { return pony()->getPositionY(); }
    std::string animation() const {
        const eng::TrackEntry* entry = pony()->getCurrent(0);
        return entry == nullptr ? "" : entry->getAnimation().getName();
    }
    float percent() const { return game->getProgressBar()->getPercentage(); }
    bool stored(const std::string& key) const { return eng::Settings::getInstance().getBool(key, false); }
    int coins() const { return eng::Settings::getInstance().getInt("Total_Coin", 0); }
    int plays(const char* sound) { return h.getAudio().countPlays(sound); }
    bool shows(const char* texture) const {
        const auto* title = h.findByName<eng::Sprite>(setting_panel::kTitleName);
        return title != nullptr && title->getTexture() == eng::TextureCache::getInstance()->addImage(texture);
    }
    void tapSky() { h.tap(512, 600); }
    // Frames until the pony has dropped off the bottom of the screen (at most `seconds`).
    void waitUntilDown(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && pony()->getPosition() != kDropEnd; ++frame) {
            h.frames(1);
        }
        h.frames(1);
    }

    // Flies frame by frame until `done` or the seconds are up: from below kClimbFrom it climbs with a tap every
    // kClimbTapFrames up to kClimbTo, then lets the last hop run out into the drop until it is below kClimbFrom
    // again. The pony stays clear of every obstacle's tip and passes through the coins' line.
    bool fly(const std::function<bool()>& done, float seconds) {
        bool climbing = true;
        int sinceTap = kClimbTapFrames;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) {
                return true;
            }
            if (climbing && ponyY() >= kClimbTo) {
                climbing = false;
            } else if (!climbing && ponyY() < kClimbFrom) {
                climbing = true;
            }
            if (climbing && pony()->getTag() == kPonyRunning && sinceTap >= kClimbTapFrames) {
                tapSky();
                sinceTap = 2;
            } else {
                h.frames(1);
                ++sinceTap;
            }
        }
        return done();
    }

    eng::test::Harness h;
    Flappy_Pony* game = nullptr;
};

TEST_F(Flappy_PonyTest, FromTheHouseAHundredLiftsCompleteTheLevelAndUnlockTheMiniGame) {
    startFromMap();
    EXPECT_EQ(FP_setting, game->getPanel());
    EXPECT_EQ(pixColor, PixelCollision::getInstance());
    EXPECT_TRUE(game->getProgressBack()->isVisible());
    EXPECT_EQ(pony()->getPosition(), eng::Vec2(95, 380));
    EXPECT_EQ(pony()->getScaleX(), -0.26f);
    EXPECT_EQ(animation(), "Flay");
    EXPECT_EQ(pony()->getTag(), kPonyWaiting);
    EXPECT_EQ(game->getNightTile(1)->getOpacity(), 0);
    EXPECT_EQ(game->getNightTile(1)->getChildByTag(1)->getPosition(), Park_Position) << "no coins in level mode";

    const float tileX = game->getDayTile(1)->getPositionX();
    const float obstacleX = game->getObstacle(6)->getPositionX();
    h.advance(2.0f);
    EXPECT_EQ(game->getDayTile(1)->getPositionX(), tileX) << "nothing scrolls before the first tap";
    EXPECT_EQ(game->getObstacle(6)->getPositionX(), obstacleX);
    EXPECT_EQ(pony()->getPosition(), eng::Vec2(95, 380));

    tapSky();
    EXPECT_EQ(pony()->getTag(), kPonyRunning);
    EXPECT_TRUE(game->isScrolling());
    EXPECT_EQ(percent(), 1.0f) << "the first tap starts the flight and lifts the pony";
    EXPECT_GT(ponyY(), 380.0f);
    EXPECT_EQ(plays("Jump.mp3"), 1);
    const float iconX = game->getProgressPony()->getPositionX();

    ASSERT_TRUE(fly([this] { return pony()->getTag() == kPonyTapsIgnored; }, 90.0f));
    EXPECT_EQ(percent(), 100.0f);
    EXPECT_EQ(plays("Jump.mp3"), 100);
    EXPECT_NEAR(game->getProgressPony()->getPositionX() - iconX, 99 * 3.63f, 0.01f);
    EXPECT_TRUE(stored("Minigame_Open_5"));
    EXPECT_TRUE(stored("Main_Level_Open_9"));
    EXPECT_EQ(total_life, 4);
    EXPECT_FALSE(game->isScrolling());
    EXPECT_GE(game->getLapCounter(), 2);
    EXPECT_EQ(game->getSpeed(), 8.0f) << "the level never speeds up";

    h.advance(7.0f);
    EXPECT_TRUE(shows("Level_complete_txt.png"));
    const eng::Vec2 rest = pony()->getPosition();
    tapSky();
    h.advance(1.0f);
    EXPECT_EQ(pony()->getPosition(), rest) << "taps after the end do nothing";
    EXPECT_EQ(plays("Jump.mp3"), 100);

    auto* next = h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(PopupButton::Next));
    ASSERT_NE(next, nullptr);
    h.tap(next);
    h.advance(1.0f);
    EXPECT_EQ(which_level, 9);
    EXPECT_EQ(mainLayer<Flappy_Pony>(h.getScene()), nullptr);
}

TEST_F(Flappy_PonyTest, ATapCatchesTheDroppingPony) {
    start();
    tapSky();
    // The hop runs out into the drop.
    while (plays("scale_down.mp3") == 0 && h.getTime() < 5.0) {
        h.frames(1);
    }
    ASSERT_EQ(plays("scale_down.mp3"), 1);
    EXPECT_EQ(pony()->getTag(), kPonyRunning) << "a drop without a crash can still be stopped";
    EXPECT_TRUE(game->isScrolling());
    while (ponyY() > 340.0f) {
        h.frames(1);
    }
    tapSky();
    EXPECT_EQ(percent(), 2.0f);
    EXPECT_EQ(plays("Jump.mp3"), 2);
    const float caught = ponyY();
    h.advance(0.2f);
    EXPECT_GT(ponyY(), caught) << "lifted again";
    fly([] { return false; }, Flappy_Pony::kDropSeconds);
    EXPECT_EQ(pony()->getTag(), kPonyRunning) << "the first drop would have ended by now";
    EXPECT_FALSE(shows("Level_failed_txt.png"));

    h.run(eng::Scene::create());
    h.frames(3);
    EXPECT_EQ(FP_setting, nullptr);
}

TEST_F(Flappy_PonyTest, AnUncaughtDropFailsTheLevelAndReplayFliesAgain) {
    start();
    tapSky();
    h.advance(Flappy_Pony::kLiftSeconds + 0.1f);
    EXPECT_EQ(plays("scale_down.mp3"), 1);
    h.advance(Flappy_Pony::kDropSeconds / 2.0f);
    EXPECT_FALSE(shows("Level_failed_txt.png")) << "not before the pony is down";
    // Low down an obstacle may still meet the falling pony, and the drop then starts again from there.
    waitUntilDown(2.0f);
    EXPECT_EQ(pony()->getPosition(), kDropEnd);
    EXPECT_EQ(pony()->getTag(), kPonyTapsIgnored);
    EXPECT_FALSE(game->isScrolling());
    EXPECT_TRUE(shows("Level_failed_txt.png"));
    EXPECT_EQ(total_life, 4);
    EXPECT_FALSE(stored("Minigame_Open_5"));
    EXPECT_FALSE(stored("Main_Level_Open_9"));
    tapSky();
    EXPECT_EQ(plays("Jump.mp3"), 1) << "the pony is gone";

    auto* replay = h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(PopupButton::Replay));
    ASSERT_NE(replay, nullptr);
    h.tap(replay);
    h.advance(1.0f);
    grab();
    EXPECT_EQ(percent(), 0.0f);
    EXPECT_EQ(pony()->getTag(), kPonyWaiting);
}

TEST_F(Flappy_PonyTest, ACrashDropsThePonyAndNoTapSavesIt) {
    start();
    tapSky();
    // Climbing fast into the hanging obstacles.
    for (int frame = 0; frame < 120 && pony()->getTag() == kPonyRunning; frame += 4) {
        tapSky();
        h.frames(2);
    }
    ASSERT_EQ(pony()->getTag(), kPonyTapsIgnored) << "the pony met an obstacle";
    EXPECT_LE(ponyY(), 700.0f);
    EXPECT_FALSE(game->isScrolling());
    EXPECT_EQ(plays("scale_down.mp3"), 1);
    const int lifts = plays("Jump.mp3");
    const float tileX = game->getDayTile(1)->getPositionX();
    h.advance(0.2f);
    tapSky();
    EXPECT_EQ(plays("Jump.mp3"), lifts) << "no tap helps after a crash";
    EXPECT_EQ(game->getDayTile(1)->getPositionX(), tileX);
    h.advance(Flappy_Pony::kDropSeconds);
    EXPECT_EQ(pony()->getPosition(), kDropEnd);
    EXPECT_TRUE(shows("Level_failed_txt.png"));
    EXPECT_EQ(total_life, 4);
}

TEST_F(Flappy_PonyTest, FromTheMenuCoinsAHeartAndTheSpeedUpUntilTheDropFailsTheGame) {
    startFromMenu();
    total_life = 3;  // a life lost during this play, so hearts are offered
    EXPECT_FALSE(game->getProgressBack()->isVisible());
    const FlappyRange height = flappyItemY(game->getTheme());
    for (int k = 1; k <= kFlappyTiles; ++k) {
        for (int tag = 1; tag <= kFlappyTileChildren; ++tag) {
            const eng::Node* item = game->getNightTile(k)->getChildByTag(tag);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getPositionX(), flappyItemX(tag));
            EXPECT_GE(item->getPositionY(), static_cast<float>(height.low));
            EXPECT_LE(item->getPositionY(), static_cast<float>(height.high));
            EXPECT_EQ(item->getOpacity(), tag == kFlappyHeartTag ? 0 : 255);
        }
    }
    const int coinsBefore = coins();
    tapSky();

    // Each lap of the unlocked mini-game is 5 faster; the obstacles keep 1 ahead of the ground.
    ASSERT_TRUE(fly([this] { return game->getLapCounter() == 1; }, 5.0f));
    EXPECT_EQ(game->getSpeed(), 13.0f);
    const float x = game->getObstacle(3)->getPositionX();
    h.frames(1);
    EXPECT_EQ(game->getObstacle(3)->getPositionX(), x - 14.0f);

    // The fifth lap checks day and night and finds it day; it offers the heart on tile 1, since a life is missing,
    // and flying through it gives the life back.
    ASSERT_TRUE(fly([this] { return game->getDayNightCounter() == 1; }, 15.0f));
    EXPECT_EQ(game->getSpeed(), 33.0f);
    EXPECT_EQ(game->getNightTile(2)->getOpacity(), 0);
    EXPECT_EQ(game->getNightTile(1)->getChildByTag(kFlappyHeartTag)->getOpacity(), 255);
    ASSERT_TRUE(fly([] { return total_life == 4; }, 10.0f));
    EXPECT_EQ(plays("progress_bar.mp3"), 1);
    EXPECT_FALSE(game->getNightTile(1)->getChildByTag(kFlappyHeartTag)->isVisible());

    // The ninth lap brings the night.
    ASSERT_TRUE(fly([this] { return game->getDayNightCounter() == 2; }, 10.0f));
    // The heart may be caught after the ninth lap's check, so the fade into the night may have begun already.
    h.advance(Flappy_Pony::kDayNightFadeSeconds);
    for (int k = 1; k <= kFlappyTiles; ++k) {
        EXPECT_EQ(game->getNightTile(k)->getOpacity(), 255) << k;
    }

    const int paid = coins() - coinsBefore;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid, 10 * plays("Pickup_Coin.mp3"));

    // No more taps: the pony drops, and the mini-game ends without taking a life.
    waitUntilDown(3.0f);
    EXPECT_EQ(pony()->getPosition(), kDropEnd);
    EXPECT_TRUE(shows("Level_failed_txt.png"));
    EXPECT_EQ(total_life, 4);
    auto* replay = h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(PopupButton::Replay));
    ASSERT_NE(replay, nullptr);
    h.tap(replay);
    h.advance(1.0f);
    EXPECT_NE(mainLayer<minigame_levelscreen>(h.getScene()), nullptr) << "replay from the menu's game goes back to it";
}

}  // namespace

namespace {

TEST_F(Flappy_PonyTest, ClosingTheFailedPopupLeavesATapThatBringsItBack) {
    start();
    tapSky();
    h.advance(Flappy_Pony::kLiftSeconds);
    waitUntilDown(3.0f);
    ASSERT_TRUE(shows("Level_failed_txt.png"));
    auto* close = h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(PopupButton::Close));
    ASSERT_NE(close, nullptr);
    h.tap(close);
    h.advance(1.0f);
    const auto* card = h.findByName(setting_panel::kCardName);
    ASSERT_NE(card, nullptr);
    const float closedX = card->getPositionX();
    tapSky();
    h.advance(1.0f);
    EXPECT_NE(card->getPositionX(), closedX) << "the failed popup is back";
    auto* replay = h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(PopupButton::Replay));
    ASSERT_NE(replay, nullptr);
    h.tap(replay);
    h.advance(1.0f);
    grab();
    EXPECT_EQ(pony()->getTag(), kPonyWaiting) << "a new play";
}

TEST_F(Flappy_PonyTest, ACrashInTheFrameAfterTheLastLiftStillCompletesTheLevel) {
    start();
    tapSky();
    game->getProgressBar()->setPercentage(99.0f);
    // The next obstacle stands right where the pony is.
    game->getObstacle(1)->setPosition(pony()->getPosition() + eng::Vec2(10, 60));
    ASSERT_EQ(ponyY() <= 700.0f, true);
    tapSky();
    h.frames(2);
    EXPECT_EQ(percent(), 100.0f);
    EXPECT_TRUE(stored("Minigame_Open_5"));
    EXPECT_EQ(plays("scale_down.mp3"), 0) << "no crash after the level was won";
}

}  // namespace
