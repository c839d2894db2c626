// The hidden-object level screen and game on the headless harness: levels open and locked on the level screen, a
// story level played from its card by tapping every listed object where the level table puts it, a miss, the hints,
// the way back to the level screen with the next level stored, the last level's level-complete popup with the
// mini-game unlocked, and the mini-game's turns against the countdown.
#include "game/puzzles/Hidden_Object.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/setting_panel.h"
#include "game/puzzles/Hidden_Object_Levels.h"
#include "game/puzzles/Hidden_Object_Levelscreen.h"
#include "game/screens/Level_Screen.h"
#include "tests/support/Harness.h"

namespace {

class Hidden_ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These are globals that outlive a single test, so they are set again before each one; the
        // mini-game tests then change which_level to 15 before they create their scene.
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 6;
    }
    // TearDown runs before the fixture's members are destroyed, so the collision singleton goes
    // while the harness is still alive, and the next test does not inherit it.
    void TearDown() override { PixelCollision::destroyInstance(); }

    // Looks only at the scene's first child and gives null when there is none or it has another
    // type, so the tests use it both to fetch a layer and to check which screen is showing.
    template <class T>
    T* front() const {
        const auto& children = h.getScene()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<T*>(children.front());
    }
    // Stores the flag that unlocks a card. Call it before the level screen is created;
    // playFromLevelScreen does not do it, and a tap on a locked card only raises a message box.
    void open(int level) {
        eng::Settings::getInstance().setBool(hiddenObjectMaintainKey(level), true);
        eng::Settings::getInstance().flush();
    }
    // The screen point of a point of a layer.
    static eng::Vec2 onScreen(const eng::Node& layer, const HiddenPoint& point) {
        return layer.convertToWorldSpace({point.x, point.y});
    }
    // The level screen, its cards grown in, and a tap on card `level`, then the fade into the game.
    Hidden_Object* playFromLevelScreen(int level) {
        // The checks here are EXPECT because ASSERT needs a function that returns void; callers
        // therefore test the returned pointer with ASSERT_NE before they use it.
        h.run(Hidden_Object_Levelscreen::createScene());
        auto* screen = front<Hidden_Object_Levelscreen>();
        EXPECT_NE(screen, nullptr);
        // A card that is still growing ignores taps, so without this wait the tap below would
        // choose nothing.
        h.advance(1.5f);
        h.tap(screen->getLevelPicture(level));
        EXPECT_EQ(Hidden_Object_Level, level);
        h.advance(1.4f);
        auto* game = front<Hidden_Object>();
        EXPECT_NE(game, nullptr) << "an open card starts the game";
        return game;
    }
    // Taps every listed object at its place in the level table, lowest number first.
    void findAll(Hidden_Object& game) {
        // Ascending order matters: an object that is not listed yet does not react, so starting
        // with a high number such as 12 would fail at once.
        for (int k = 1; k <= game.Findable_Count; ++k) {
            const int before = game.Found_Count;
            h.tap(onScreen(game, hiddenObjectLook(game.Play_Level, k).position));
            // ASSERT leaves only this helper, not the test that called it, so after a miss the
            // caller's own checks still run.
            ASSERT_EQ(game.Found_Count, before + 1) << "object " << k << " of level " << game.Play_Level;
            EXPECT_EQ(game.getIcon(k)->getOpacity(), 0);
            // The last object has no successor to check. On level 1 the count is 40, and icon 41
            // exists but belongs to scenery that must stay hidden.
            if (k < game.Findable_Count) {
                EXPECT_TRUE(game.getIcon(k + 1)->isVisible()) << "the next object is listed";
            }
        }
    }
    // Particle systems among the layer's children at z: 5 holds the find stars and the hint marks.
    static int particlesAt(const eng::Node& layer, int z) {
        int count = 0;
        for (const eng::Node* child : layer.getChildren()) {
            // The bool adds 1 for a particle system at this z and 0 for anything else, as the cast
            // gives null for other node types.
            count += dynamic_cast<const eng::ParticleSystemQuad*>(child) != nullptr && child->getLocalZOrder() == z;
        }
        return count;
    }

    eng::test::Harness h;
};

TEST_F(Hidden_ObjectTest, LevelScreenOpensOnlyStoredLevelsAndGoesBackToTheMap) {
    open(1);
    open(3);
    h.run(Hidden_Object_Levelscreen::createScene());
    auto* screen = front<Hidden_Object_Levelscreen>();
    ASSERT_NE(screen, nullptr);
    // No time has been advanced since the scene started, so the cards are still growing; 0 means
    // that no level has been chosen.
    h.tap(screen->getLevelPicture(1));
    EXPECT_EQ(Hidden_Object_Level, 0) << "a card that is still growing in ignores the tap";
    h.back();
    h.advance(1.2f);
    EXPECT_EQ(front<Hidden_Object_Levelscreen>(), screen) << "the back key waits 2 s after entry";
    // Brings the time since entry to about 1.6 s, enough for the cards to reach full scale but
    // still short of the back key's 2 s.
    h.advance(0.4f);
    for (int level = 1; level <= 4; ++level) {
        const bool openLevel = level == 1 || level == 3;
        EXPECT_EQ(screen->getLevelPicture(level)->getScale(), 1.0f);
        EXPECT_EQ(screen->getLevelLock(level)->isVisible(), !openLevel) << level;
        // One channel is enough to tell the two tints apart: an open card keeps full red, 255,
        // while a locked one is tinted gray.
        EXPECT_EQ(screen->getLevelPicture(level)->getColor().r, openLevel ? 255 : eng::Color3B::GRAY.r) << level;
    }
    h.tap(screen->getLevelPicture(2));
    ASSERT_EQ(h.getMessageBoxes().size(), 1u);
    EXPECT_EQ(h.getMessageBoxes()[0].message, "Please Play Previous Level");
    EXPECT_EQ(h.getMessageBoxes()[0].title, "Information");
    EXPECT_EQ(h.getAudio().countPlays("sfx_wrong.mp3"), 1);
    h.tap(screen->getLevelPicture(2));
    EXPECT_EQ(h.getMessageBoxes().size(), 1u) << "a shaking card ignores taps";
    // Serves two waits: the shake ends, so the card answers again, and the total passes 2 s (1.2 +
    // 0.4 + 0.5 = 2.1), so the back key below works.
    h.advance(0.5f);
    h.tap(screen->getLevelPicture(2));
    EXPECT_EQ(h.getMessageBoxes().size(), 2u);
    EXPECT_EQ(Hidden_Object_Level, 0);

    h.back();
    h.advance(1.2f);
    EXPECT_NE(front<Level_Screen>(), nullptr) << "the back key leads to the level map";
}

TEST_F(Hidden_ObjectTest, LevelScreenTakesOneTap) {
    open(1);
    open(2);
    h.run(Hidden_Object_Levelscreen::createScene());
    auto* screen = front<Hidden_Object_Levelscreen>();
    ASSERT_NE(screen, nullptr);
    // Past the 2 s in which the back key is ignored. Otherwise the back press below would be
    // dropped for that reason and would not show that the first tap wins.
    h.advance(2.1f);
    h.tap(screen->getLevelPicture(1));
    h.tap(screen->getLevelPicture(2));
    h.back();
    EXPECT_EQ(Hidden_Object_Level, 1) << "the second tap chooses nothing";
    // The count covers all three inputs, so the second card must stay silent as well as leave the
    // level unchanged.
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    h.advance(1.4f);
    Hidden_Object* game = front<Hidden_Object>();
    ASSERT_NE(game, nullptr) << "the first tap's level, not the back key's map";
    EXPECT_EQ(game->Play_Level, 1);
}

TEST_F(Hidden_ObjectTest, StoryLevelFromItsCardBackToTheLevelScreenWithTheNextLevelOpen) {
    open(1);
    Hidden_Object* game = playFromLevelScreen(1);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Play_Level, 1);
    EXPECT_EQ(game->Findable_Count, 40);
    h.advance(1.2f);
    EXPECT_EQ(game->getSidePanel()->getPositionX(), -130.0f);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(game->getIcon(k)->isVisible());
        EXPECT_EQ(game->getIcon(k)->getScale(), 1.0f);
    }
    EXPECT_FALSE(game->getIcon(6)->isVisible());

    h.tap(onScreen(*game, {520, 700}));
    EXPECT_EQ(game->Found_Count, 0) << "a tap on empty picture does nothing";
    EXPECT_EQ(h.getAudio().countPlays("Tool Complete.mp3"), 0);
    // The lookup gives a position for any object, listed or not. Number 12 lies beyond the five
    // icons shown at the start, so a tap on its exact place must still not count.
    h.tap(onScreen(*game, hiddenObjectLook(1, 12).position));
    EXPECT_EQ(game->Found_Count, 0) << "an object not yet listed does not react";

    findAll(*game);
    EXPECT_FALSE(game->getIcon(41)->isVisible()) << "the scenery object is never listed";
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Hidden_Object_Maintain_2", false))
        << "stored before the wait, so leaving at once keeps it";
    // Input is off from the last find until the level screen is up, so no tap can land during the
    // wait. The check at the end makes sure it comes back on, since the dispatcher belongs to the
    // director and not to the scene.
    EXPECT_FALSE(h.getDirector().getEventDispatcher()->isEnabled());
    h.advance(1.8f);
    auto* screen = front<Hidden_Object_Levelscreen>();
    ASSERT_NE(screen, nullptr) << "a won story level opens the level screen again";
    EXPECT_EQ(screen->getLevelPicture(2)->getColor().r, 255);
    EXPECT_FALSE(screen->getLevelLock(2)->isVisible());
    EXPECT_TRUE(h.getDirector().getEventDispatcher()->isEnabled());
}

TEST_F(Hidden_ObjectTest, HintsMarkTheLowestListedObjectThreeTimes) {
    open(2);
    Hidden_Object* game = playFromLevelScreen(2);
    ASSERT_NE(game, nullptr);
    h.advance(1.2f);
    const eng::Vec2 hint = eng::test::Harness::centreOnScreen(*game->getHintButton());
    // Each pass taps twice but may count once. The 1.1 s at its end outlasts the button's
    // one-second lock, so the next pass starts with a live button.
    for (int tap = 1; tap <= 4; ++tap) {
        h.tap(hint);
        h.tap(hint);
        EXPECT_EQ(game->Hint_Taps, tap) << "the button ignores taps for a second";
        h.advance(1.1f);
    }
    // Four taps were counted but only three left a mark; the fourth raised the message box
    // instead. Nothing has been found, so no find stars share this z and all the systems counted
    // are hint marks.
    EXPECT_EQ(particlesAt(*game, 5), 3);
    ASSERT_EQ(h.getMessageBoxes().size(), 1u);
    EXPECT_EQ(h.getMessageBoxes()[0].message, "Show Video AD");
    EXPECT_EQ(game->Found_Count, 0);
}

TEST_F(Hidden_ObjectTest, LastStoryLevelEndsInTheLevelCompletePopupAndUnlocksTheMiniGame) {
    open(4);
    Hidden_Object* game = playFromLevelScreen(4);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Findable_Count, 32);
    h.advance(2.0f);
    // Read before the finds, so that the reward is measured as a difference and does not depend on
    // the coins already stored.
    const int coins = eng::Settings::getInstance().getInt("Total_Coin", 0);
    findAll(*game);
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Minigame_Open_4", false));
    EXPECT_EQ(game->getHintButton()->getPosition(), Park_Position);
    h.advance(0.5f);
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Main_Level_Open_7", false)) << "the panel opens house 7";
    // Level 4 is the last story level, so winning it must not store an unlock for a fifth.
    EXPECT_FALSE(eng::Settings::getInstance().getBool("Hidden_Object_Maintain_5", false));
    h.advance(8.0f);
    EXPECT_NE(HO_setting, nullptr);
    // A lower bound, not an exact sum: the test asks for at least 15 more coins by the time the
    // popup is up.
    EXPECT_GE(eng::Settings::getInstance().getInt("Total_Coin", 0), coins + 15);
    EXPECT_EQ(front<Hidden_Object>(), game) << "the scene stays under the popup";
}

TEST_F(Hidden_ObjectTest, MiniGameTurnsFollowTheLevelsAgainstTheCountdown) {
    // The flag, the level number and the stored unlock are all in place before createScene runs,
    // so the game comes up as the mini-game and not as a story level.
    Yes_Open_MiniGame = true;
    which_level = 15;
    eng::Settings::getInstance().setBool("Minigame_Open_4", true);
    eng::Settings::getInstance().flush();
    h.run(Hidden_Object::createScene());
    Hidden_Object* game = front<Hidden_Object>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Play_Level, 1);
    EXPECT_EQ(Hidden_Object_Minigame_Timer, 90);
    // The panel counts down its own copy of the time, which must start equal to the global above.
    // Over the three turns it starts at 90, 60 and 30, so each turn has 30 s less.
    EXPECT_EQ(HO_setting->MiniGame_Time, 90.0f);
    h.advance(1.2f);
    const int coins = eng::Settings::getInstance().getInt("Total_Coin", 0);
    findAll(*game);
    EXPECT_EQ(eng::Settings::getInstance().getInt("Total_Coin", 0), coins + 10);
    h.advance(1.3f);
    // A new turn is a new scene, so the old pointer must not be used any more and the layer is
    // fetched again.
    game = front<Hidden_Object>();
    ASSERT_NE(game, nullptr) << "a won turn starts the next one";
    EXPECT_EQ(game->Play_Level, 2);
    EXPECT_EQ(HO_setting->MiniGame_Time, 60.0f);

    // The countdown of this turn runs out: the panel takes a life and the next level follows.
    h.advance(5.5f);
    // Cuts the countdown short so that the test need not play out the whole turn; the 2.2 s that
    // follow run just past its end.
    HO_setting->MiniGame_Time = 2.0f;
    h.advance(2.2f);
    EXPECT_EQ(total_life, 3);
    h.advance(1.3f);
    game = front<Hidden_Object>();
    ASSERT_NE(game, nullptr);
    // Losing the turn does not repeat level 2: with lives left, the play moves on to level 3 just
    // as after a win.
    EXPECT_EQ(game->Play_Level, 3);
    EXPECT_EQ(HO_setting->MiniGame_Time, 30.0f);
    EXPECT_EQ(eng::Settings::getInstance().getInt("Total_Coin", 0), coins + 10) << "a lost turn pays nothing";
}

TEST_F(Hidden_ObjectTest, AFailedMiniGamePlayFindsNothingAndEndsInTheFailedPopup) {
    Yes_Open_MiniGame = true;
    which_level = 15;
    eng::Settings::getInstance().setBool("Minigame_Open_4", true);
    eng::Settings::getInstance().flush();
    const int coins = eng::Settings::getInstance().getInt("Total_Coin", 0);
    // Knows the failed popup by its title picture. Comparing textures works because the cache
    // hands back the same texture for the same file; with no title on screen the answer is false.
    const auto showsFailed = [this] {
        const auto* title = h.findByName<eng::Sprite>(setting_panel::kTitleName);
        return title != nullptr &&
               title->getTexture() == eng::TextureCache::getInstance()->addImage("Level_failed_txt.png");
    };

    // The countdown takes the last life.
    total_life = 1;
    h.run(Hidden_Object::createScene());
    Hidden_Object* game = front<Hidden_Object>();
    ASSERT_NE(game, nullptr);
    h.advance(5.5f);
    HO_setting->MiniGame_Time = 2.0f;
    h.advance(2.1f);
    ASSERT_EQ(total_life, 0);
    h.advance(1.1f);
    EXPECT_TRUE(showsFailed());
    // The child closes the failed popup and taps on: each tap only brings the popup back.
    for (int k = 1; k <= 3; ++k) {
        // The popup is closed first so that the next tap is aimed at the picture. The sound count
        // is read after the closing, so the one extra play can only come from that tap.
        h.tap(h.findByName(setting_panel::popupButtonName(PopupButton::Close)));
        h.advance(1.0f);
        const int popups = h.getAudio().countPlays("popup_on.mp3");
        // Objects 1 to 3 are among those listed from the start, so in a live play each of these
        // taps would be a find.
        h.tap(onScreen(*game, hiddenObjectLook(game->Play_Level, k).position));
        EXPECT_EQ(h.getAudio().countPlays("popup_on.mp3"), popups + 1) << "object " << k;
        h.advance(1.0f);
    }
    EXPECT_EQ(game->Found_Count, 0) << "a lost play finds nothing";
    // Longer than the 1.3 s in which a finished turn brings in the next one, so a turn that was
    // wrongly scheduled would show up here.
    h.advance(3.0f);
    EXPECT_EQ(front<Hidden_Object>(), game) << "and starts no new turn";
    EXPECT_EQ(eng::Settings::getInstance().getInt("Total_Coin", 0), coins);

    // A play that comes in with no life at all is over at once, not left at 00:00.
    h.run(Hidden_Object::createScene());
    game = front<Hidden_Object>();
    ASSERT_NE(game, nullptr);
    h.advance(0.5f);
    EXPECT_TRUE(showsFailed());
    h.tap(onScreen(*game, hiddenObjectLook(game->Play_Level, 1).position));
    EXPECT_EQ(game->Found_Count, 0);
}

TEST_F(Hidden_ObjectTest, BackKeyLeavesTheGameForTheLevelScreenEarly) {
    open(3);
    Hidden_Object* game = playFromLevelScreen(3);
    ASSERT_NE(game, nullptr);
    h.advance(2.2f);
    h.tap(onScreen(*game, hiddenObjectLook(3, 1).position));
    EXPECT_EQ(game->Found_Count, 1);
    h.back();
    h.advance(1.0f);
    EXPECT_NE(front<Hidden_Object_Levelscreen>(), nullptr) << "the panel's back key leads to the level screen";
    // The panel's global pointer is cleared once the game has been left, so code that can run on
    // the level screen must expect null here.
    EXPECT_EQ(HO_setting, nullptr);
}

}  // namespace
