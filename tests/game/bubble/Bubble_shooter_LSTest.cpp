// The bubble shooter's level screen on the headless harness: reached from house 14 of the level map, the stars and
// the open look each stored progress gives, which levels start, the press and fade into the level game with
// current_level stored, the menu button back to the map, and a back key that does nothing.
#include "game/bubble/Bubble_shooter_LS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/bubble/GameScene.h"
#include "game/screens/Level_Screen.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

// The tests count plays of this file to tell an accepted tap (one play) from an ignored one
// (none).
constexpr const char* kTap = "tap button.mp3";

// Each test starts from the first-run store but without a screen. A test first stores the stars
// and level it needs and then calls enter(), because the checks look at what the screen made of
// the stored values when it was built.
class Bubble_shooter_LSTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        game_test::writeFirstRunDefaults();
    }

    // Builds a new screen from the store as it is now, so store first and enter afterwards. It may
    // be called repeatedly in one test, and each call replaces the running scene and the
    // remembered screenScene.
    Bubble_shooter_LS* enter() {
        h.run(Bubble_shooter_LS::createScene());
        screenScene = h.getScene();
        return mainLayer<Bubble_shooter_LS>(screenScene);
    }
    // The list starts at index 0 but the keys start at 1: {3, 2} stores 3 for level 1 and 2 for
    // level 2. Levels past the end of the list keep what the store already holds.
    static void storeStars(const std::vector<int>& starsFromLevelOne) {
        for (size_t i = 0; i < starsFromLevelOne.size(); ++i) {
            eng::Settings::getInstance().setInt("Bubble_Shooter_Star_" + std::to_string(i + 1), starsFromLevelOne[i]);
        }
    }
    static void storeCurrentLevel(int level) { eng::Settings::getInstance().setInt("current_level", level); }
    static int currentLevel() { return eng::Settings::getInstance().getInt("current_level"); }
    // Compares texture pointers, which works because the cache hands back the same texture object
    // for the same file name.
    static bool wearsOpenLook(const eng::Sprite* button) {
        return button->getTexture() == eng::TextureCache::getInstance()->addImage("BSLS_Star_1.png");
    }
    // Counts visibility and not scale, so an earned star counts even before it has grown in. The
    // stars are found by tags 1 to kMaxStars, and a button must have a child for each of these
    // tags because the result is used without a null check.
    static int starsShown(const eng::Sprite* button) {
        int shown = 0;
        for (int tag = 1; tag <= Bubble_shooter_LS::kMaxStars; ++tag) {
            shown += button->getChildByTag(tag)->isVisible() ? 1 : 0;
        }
        return shown;
    }
    int taps() { return h.getAudio().countPlays(kTap); }

    eng::test::Harness h;
    // Set by enter() and compared with the harness's current scene to show that a tap or key did
    // not leave the screen.
    eng::Scene* screenScene = nullptr;
};

TEST_F(Bubble_shooter_LSTest, HouseFourteenOfTheLevelMapOpensIt) {
    // A fatal failure inside a helper ends only the helper, so this wrapper is needed to stop the
    // test when the map tap did not work.
    ASSERT_NO_FATAL_FAILURE(game_test::tapHouseOnMap(h, 14, 12, 0.5f));
    h.advance(2.0f);
    EXPECT_NE(mainLayer<Bubble_shooter_LS>(h.getScene()), nullptr);
    EXPECT_EQ(which_level, 14);
}

// The look and the right to start come from different stored values. In these cases the open look
// reaches up to current_level, while the playable levels reach one past the last level with stars,
// both limited to 10 buttons. With stars on levels 1 to 5 and current_level 2, two buttons look
// open but levels 1 to 6 start.
TEST_F(Bubble_shooter_LSTest, StoredStarsAndCurrentLevelGiveEachButtonItsStarsLookAndWhetherItStarts) {
    struct Case {
        const char* what;
        std::vector<int> stars;     // levels 1..
        int current;                // stored current_level
        std::vector<int> shown;     // stars on buttons 1..10
        int openLook;               // buttons 1..openLook wear the open look
        std::vector<int> playable;  // levels that start
    };
    // The last two rows are the limits: eleven as current_level still opens only ten buttons, and
    // a stored 7 shows three stars. With current_level 0 no button looks open, yet levels 1 and 2
    // start.
    const std::vector<Case> cases = {
        {"first run", {}, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {1}},
        {"after a win on level 3", {3, 2, 2}, 4, {3, 2, 2, 0, 0, 0, 0, 0, 0, 0}, 4, {1, 2, 3, 4}},
        {"an earlier level tapped last", {2, 3, 2, 3, 2}, 2, {2, 3, 2, 3, 2, 0, 0, 0, 0, 0}, 2, {1, 2, 3, 4, 5, 6}},
        {"level 10 won",
         {2, 2, 2, 2, 2, 2, 2, 2, 2, 3},
         11,
         {2, 2, 2, 2, 2, 2, 2, 2, 2, 3},
         10,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"no current level and too many stars", {7}, 0, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the ten stars of the fourth case would still be stored in the fifth,
        // which expects stars on button 1 only.
        game_test::writeFirstRunDefaults();
        storeStars(c.stars);
        storeCurrentLevel(c.current);
        Bubble_shooter_LS* screen = enter();
        ASSERT_NE(screen, nullptr);
        for (int level = 1; level <= Bubble_shooter_LS::kLevels; ++level) {
            SCOPED_TRACE(level);
            const eng::Sprite* button = screen->getLevelButton(level);
            EXPECT_EQ(starsShown(button), c.shown[static_cast<size_t>(level - 1)]);
            EXPECT_EQ(wearsOpenLook(button), level <= c.openLook);
            const bool playable = std::find(c.playable.begin(), c.playable.end(), level) != c.playable.end();
            EXPECT_EQ(screen->isPlayable(level), playable);
        }
        // Levels count from 1, so index 0 is no level. Its button exists but stays parked.
        EXPECT_EQ(screen->getLevelButton(0)->getPosition(), Park_Position);
    }
}

TEST_F(Bubble_shooter_LSTest, StarsGrowInOneAfterAnother) {
    storeStars({3});
    Bubble_shooter_LS* screen = enter();
    const eng::Sprite* button = screen->getLevelButton(1);
    // At 0.2 s the first star is already growing while the third is still inside its 0.3 s delay.
    h.advance(0.2f);
    EXPECT_GT(button->getChildByTag(1)->getScale(), 0.0f);
    EXPECT_EQ(button->getChildByTag(3)->getScale(), 0.0f) << "star 3 waits 0.3 s";
    // By 0.6 s in total, all three stars must have reached full size.
    h.advance(0.4f);
    for (int tag = 1; tag <= 3; ++tag) {
        EXPECT_EQ(button->getChildByTag(tag)->getScale(), 1.0f) << tag;
    }
    EXPECT_EQ(screen->getLevelButton(2)->getChildByTag(1)->getScale(), 0.0f) << "hidden stars stay ungrown";
}

// The first-run store has no stars and current_level 1, so buttons 2 and 10 are both locked. A
// refused tap must leave no trace: no sound, no stored level, no scene change and no press
// animation.
TEST_F(Bubble_shooter_LSTest, ALockedButtonDoesNothingAndTheTouchKeepsWorking) {
    Bubble_shooter_LS* screen = enter();
    h.advance(1.0f);
    h.tap(screen->getLevelButton(2));
    h.tap(screen->getLevelButton(10));
    h.advance(1.0f);
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(currentLevel(), 1);
    EXPECT_EQ(h.getScene(), screenScene);
    EXPECT_EQ(screen->getLevelButton(2)->getNumberOfRunningActions(), 0);

    h.tap(screen->getMenuButton());
    EXPECT_EQ(taps(), 1) << "the next tap still lands";
}

// Stars on levels 1 and 2 with current_level 3 make levels 1 to 3 playable. Tapping level 2
// therefore shows that the stored level follows the tap, even downwards.
TEST_F(Bubble_shooter_LSTest, APlayableButtonStoresItsLevelAndFadesIntoTheLevelGame) {
    storeStars({2, 3});
    storeCurrentLevel(3);
    Bubble_shooter_LS* screen = enter();
    h.advance(1.0f);
    h.tap(screen->getLevelButton(2));
    EXPECT_EQ(taps(), 1);
    EXPECT_EQ(currentLevel(), 2) << "an earlier level lowers current_level";
    // Two frames are enough for the press animation to begin shrinking the button.
    h.frames(2);
    EXPECT_LT(screen->getLevelButton(2)->getScale(), 1.0f) << "pressed";
    // Level 3 is playable and the menu button works too, so only the switched-off input can
    // explain that neither tap makes a sound.
    h.tap(screen->getLevelButton(3));
    h.tap(screen->getMenuButton());
    EXPECT_EQ(taps(), 1) << "input is off while the screen leaves";
    // The wait covers the press first and then the whole fade, after which the level game must be
    // the running scene.
    h.advance(0.2f + Bubble_shooter_LS::kFadeSeconds);
    EXPECT_NE(mainLayer<GameScene>(h.getScene()), nullptr);
    EXPECT_EQ(currentLevel(), 2);
}

TEST_F(Bubble_shooter_LSTest, TheMenuButtonLeavesForTheMapAndTheBackKeyDoesNothing) {
    Bubble_shooter_LS* screen = enter();
    h.advance(2.5f);
    h.back();
    h.advance(1.0f);
    EXPECT_EQ(h.getScene(), screenScene);
    EXPECT_EQ(taps(), 0);

    h.tap(screen->getMenuButton());
    EXPECT_EQ(taps(), 1);
    h.advance(0.2f + Bubble_shooter_LS::kFadeSeconds + 0.1f);
    EXPECT_NE(mainLayer<Level_Screen>(h.getScene()), nullptr);
    // Leaving by the menu button must not write current_level, which still has its first-run
    // value.
    EXPECT_EQ(currentLevel(), 1);
}

}  // namespace
