// Spot the difference played on the virtual clock with touches at design coordinates: from the level screen through
// level 1, tapping every difference where the level table puts it, back to the level screen with the next level open
// and the stars shown; level 10 ending in the panel's level complete; wrong taps and taps that cost nothing; the
// time bar running out; leaving early.
#include "game/puzzles/spot_the_difference.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/setting_panel.h"
#include "game/puzzles/STD_LevelScreen.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

// Each test gets a fresh harness, whose virtual clock moves only when a test advances it. The
// waits therefore stand for animations and touch pauses, and shortening one can make the next tap
// fall on a scene that is not ready.
class SpotTheDifferenceTest : public ::testing::Test {
protected:
    // These globals outlive a test, so they are set again each time, before any scene is created.
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 11;
        game_test::writeFirstRunDefaults();
    }
    // The collision helper is a singleton that would otherwise pass from one test to the next.
    // TearDown runs before the harness member is destroyed, so the engine is still there.
    void TearDown() override { PixelCollision::destroyInstance(); }

    // Both getters look at the running scene afresh and give null when another screen is up, which
    // is how the tests tell where the player is.
    spot_the_difference* game() const { return mainLayer<spot_the_difference>(h.getScene()); }
    STD_LevelScreen* levels() const { return mainLayer<STD_LevelScreen>(h.getScene()); }

    // Taps a point of the squeezed layer where the screen shows it.
    void tapLayer(const eng::Node& layer, eng::Vec2 point) { h.tap(layer.convertToWorldSpace(point)); }

    // The level number travels through a global, so it must be set before the scene is created.
    // The extra 0.1 s takes the clock safely past the moment when touches come on.
    void startLevel(int level) {
        which_level_start = level;
        h.run(spot_the_difference::createScene());
        ASSERT_NE(game(), nullptr);
        h.advance(spot_the_difference::kTouchOnDelay + 0.1f);
    }

    // Every difference at its own point on the left picture, waiting out the touch pause after each find.
    void findAll(int level) {
        // Going from 1 upwards, the ten finds take about 15 s, so the time bar is still far below
        // the two-star mark when the last one lands.
        for (int k = 1; k <= kSpotDifferenceCount; ++k) {
            const SpotPoint point = spotLeftPoint(level, k);
            tapLayer(*game(), {point.x, point.y});
            ASSERT_TRUE(game()->getFound().isFound(k)) << "difference " << k;
            h.advance(1.6f);
        }
    }

    eng::test::Harness h;
};

TEST_F(SpotTheDifferenceTest, LevelScreenThroughLevelOneAndBackWithTheNextLevelOpen) {
    h.run(STD_LevelScreen::createScene());
    ASSERT_NE(levels(), nullptr);
    h.advance(3.1f);
    EXPECT_EQ(which_level_start, 0);
    EXPECT_TRUE(STD_LevelScreen::isOpenCard(levels()->getLevelButton(1)));
    EXPECT_FALSE(STD_LevelScreen::isOpenCard(levels()->getLevelButton(2)));

    // Tapping a closed level must give the message and leave the level screen running; the later
    // tap on level 1 relies on that.
    h.tap(levels()->getLevelButton(2));
    ASSERT_EQ(h.getMessageBoxes().size(), 1u);
    EXPECT_EQ(h.getMessageBoxes()[0].message, "Play Previous Level");
    EXPECT_EQ(h.getMessageBoxes()[0].title, "Information");

    // The coins are compared with the balance before the level, so the test does not depend on
    // what a first run starts with.
    const int coinsBefore = eng::Settings::getInstance().getInt("Total_Coin");
    h.tap(levels()->getLevelButton(1));
    EXPECT_EQ(which_level_start, 1);
    h.advance(1.5f);
    ASSERT_NE(game(), nullptr);
    h.advance(spot_the_difference::kTouchOnDelay);
    EXPECT_TRUE(h.getAudio().countPlays("spot_view.mp3") >= 1);

    findAll(1);
    EXPECT_TRUE(h.logContains("level Complete..."));
    EXPECT_EQ(h.getAudio().countPlays("RightTap.mp3"), 10);
    eng::Settings& store = eng::Settings::getInstance();
    // A quick win earns three stars and 10 coins, and opening level 2 means storing 1 under its
    // key.
    EXPECT_EQ(store.getInt("Spot_the_difference_Star_1"), 3);
    EXPECT_EQ(store.getInt("Spot_the_difference_2"), 1);
    EXPECT_EQ(store.getInt("Total_Coin"), coinsBefore + 10);

    // The scene leaves by itself after the win delay; the added time covers the change of scene,
    // and the next wait lets the level screen settle.
    h.advance(spot_the_difference::kWinLeaveDelay + 1.5f);
    ASSERT_NE(levels(), nullptr);
    h.advance(3.1f);
    EXPECT_TRUE(STD_LevelScreen::isOpenCard(levels()->getLevelButton(2)));
    EXPECT_FALSE(STD_LevelScreen::isOpenCard(levels()->getLevelButton(3)));
    for (int star = 1; star <= 3; ++star) {
        // The stars are children of the level button with tags 1 to 3. Level 2 is open by now but
        // unplayed, so its stars must stay hidden.
        EXPECT_TRUE(levels()->getLevelButton(1)->getChildByTag(star)->isVisible()) << star;
        EXPECT_FALSE(levels()->getLevelButton(2)->getChildByTag(star)->isVisible()) << star;
    }
}

// The last level has no successor to return for: the scene stays and shows the popup, and the next
// main level opens, 12 after the fixture's 11. The spot key for level 11 is still written.
TEST_F(SpotTheDifferenceTest, LevelTenEndsInTheLevelCompletePopup) {
    eng::Settings::getInstance().setInt("Spot_the_difference_10", 1);
    startLevel(10);
    findAll(10);
    h.advance(spot_the_difference::kWinLeaveDelay);
    ASSERT_NE(game(), nullptr);
    eng::Settings& store = eng::Settings::getInstance();
    EXPECT_EQ(store.getInt("Spot_the_difference_11"), 1);
    EXPECT_EQ(store.getInt("Spot_the_difference_Star_10"), 3);
    EXPECT_TRUE(store.getBool("Main_Level_Open_12"));
    EXPECT_GE(h.getAudio().countPlays("popup_on.mp3"), 1);
}

// Follows the four lives down: one wrong tap leaves 3, a second tap on a found difference leaves
// 2, and the loop uses up the rest.
TEST_F(SpotTheDifferenceTest, WrongTapsInsideThePicturesCostALife) {
    startLevel(1);
    spot_the_difference* scene = game();
    // Inside the left picture, clear of every difference.
    tapLayer(*scene, {300.0f, 140.0f});
    EXPECT_EQ(scene->getLivesLeft(), 3);
    EXPECT_EQ(h.getAudio().countPlays("Wrong 1.mp3"), 1);
    h.advance(3.0f);

    // Below both pictures: nothing.
    tapLayer(*scene, {300.0f, 60.0f});
    EXPECT_EQ(scene->getLivesLeft(), 3);
    h.advance(1.0f);

    // A difference counts once: the second tap on it is a wrong tap.
    const SpotPoint first = spotLeftPoint(1, 1);
    tapLayer(*scene, {first.x, first.y});
    EXPECT_EQ(scene->getFound().getFoundCount(), 1);
    EXPECT_EQ(scene->getLivesLeft(), 3);
    h.advance(2.0f);
    // 516 is level 1's offset between the pictures, so this tap hits the right-hand copy of the
    // difference found on the left. Both copies share one found state.
    tapLayer(*scene, {first.x + 516.0f, first.y});
    EXPECT_EQ(scene->getFound().getFoundCount(), 1);
    EXPECT_EQ(scene->getLivesLeft(), 2);
    h.advance(3.0f);

    for (int life = 2; life > 0; --life) {
        tapLayer(*scene, {300.0f, 140.0f});
        h.advance(3.0f);
    }
    EXPECT_EQ(scene->getLivesLeft(), 0);
    EXPECT_TRUE(h.logContains("Level Failed"));
    // With no lives left a tap is not counted: the wrong sound stays at four plays, one for each
    // life, and the count does not go below zero.
    tapLayer(*scene, {300.0f, 140.0f});
    EXPECT_EQ(scene->getLivesLeft(), 0);
    EXPECT_EQ(h.getAudio().countPlays("Wrong 1.mp3"), 4);
}

TEST_F(SpotTheDifferenceTest, TheHintShowsTheLowestDifferenceLeft) {
    startLevel(1);
    spot_the_difference* scene = game();
    const SpotPoint first = spotLeftPoint(1, 1);
    tapLayer(*scene, {first.x, first.y});
    h.advance(2.0f);
    // The hint button's position is in the upper panel's coordinates, so it is converted through
    // the panel and not through the scene's layer.
    tapLayer(*scene->getUpperPanel(), scene->getHintBack()->getPosition());
    EXPECT_EQ(scene->getHintsLeft(), 0);
    // Difference 1 is already found, so the rings must mark difference 2, one ring on each
    // picture.
    EXPECT_EQ(scene->getHintRing(1)->getPosition(), scene->getLeftCopy(2)->getPosition());
    EXPECT_EQ(scene->getHintRing(2)->getPosition(), scene->getRightCopy(2)->getPosition());
    h.advance(1.0f);
    // The only hint is spent, so this tap must leave the count at 0 and go out to the host
    // instead.
    tapLayer(*scene->getUpperPanel(), scene->getHintBack()->getPosition());
    EXPECT_EQ(scene->getHintsLeft(), 0);
    EXPECT_FALSE(h.getHostCalls().empty());
}

TEST_F(SpotTheDifferenceTest, TheTimeBarRunsOutIntoTheFailedPopup) {
    startLevel(3);
    // At about one tick a second the bar passes the two-star mark of 60 after 57 ticks but needs
    // 97 steps to fill. So 60 s shows a shortened rating without a failure, and 40 s more brings
    // the failure.
    h.advance(60.0f);
    EXPECT_GE(game()->getTimeBar()->getPercentage(), kSpotTwoStarPercent);
    EXPECT_FALSE(h.logContains("Level Failed.."));
    h.advance(40.0f);
    EXPECT_TRUE(h.logContains("Level Failed.."));
    EXPECT_GE(game()->getTimeBar()->getPercentage(), kSpotBarFullPercent);
}

// Runs both ways of losing through the same checks, since each must lock the level: later taps on
// real differences may not count, pay or open anything.
TEST_F(SpotTheDifferenceTest, AFailedLevelCanNotBeWonAfterwards) {
    enum class Failure { TimeUp, LastLife };
    for (const Failure failure : {Failure::TimeUp, Failure::LastLife}) {
        SCOPED_TRACE(failure == Failure::TimeUp ? "time up" : "last life");
        startLevel(1);
        spot_the_difference* scene = game();
        if (failure == Failure::TimeUp) {
            // The bar's full run is played out above; here it is one tick from full.
            scene->getTimeBar()->setPercentage(kSpotBarFullPercent);
            // Failure comes from the tick that finds the bar full, not from setting the
            // percentage, so the clock has to pass one more tick.
            h.advance(1.1f);
        } else {
            for (int life = 4; life > 0; --life) {
                tapLayer(*scene, {300.0f, 140.0f});
                h.advance(3.0f);
            }
        }
        ASSERT_TRUE(scene->hasFailed());
        h.advance(2.1f);
        // The child closes the failed popup and taps on: each tap only brings the popup back.
        for (int k = 1; k <= 3; ++k) {
            h.tap(h.findByName(setting_panel::popupButtonName(PopupButton::Close)));
            h.advance(1.0f);
            // Counted after closing and just before the tap, so the one extra play can only come
            // from the tap.
            const int popups = h.getAudio().countPlays("popup_on.mp3");
            const SpotPoint point = spotLeftPoint(1, k);
            tapLayer(*scene, {point.x, point.y});
            EXPECT_EQ(h.getAudio().countPlays("popup_on.mp3"), popups + 1) << "difference " << k;
            h.advance(1.6f);
        }
        EXPECT_EQ(scene->getFound().getFoundCount(), 0);
        // Waits as long as a win would need to leave, so a win wrongly started by the taps would
        // have changed the scene by now.
        h.advance(spot_the_difference::kWinLeaveDelay + 1.5f);
        EXPECT_EQ(game(), scene) << "no way back to the level screen but the popup";
        eng::Settings& store = eng::Settings::getInstance();
        EXPECT_EQ(store.getInt("Spot_the_difference_Star_1"), 0);
        EXPECT_NE(store.getInt("Spot_the_difference_2"), 1);
    }
}

// Replaces a running level in the middle of play and lets a further second pass, in which any
// action or timer left over from the old scene would have its chance to fire.
TEST_F(SpotTheDifferenceTest, LeavingEarlyLeavesNothingBehind) {
    startLevel(7);
    h.run(STD_LevelScreen::createScene());
    h.advance(1.0f);
    ASSERT_NE(levels(), nullptr);
}

}  // namespace
