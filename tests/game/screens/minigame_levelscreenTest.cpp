// The mini-game menu played on the virtual clock: locks read from "Minigame_Open_%d", a locked tile refused with the
// message box, an open tile starting its game in mini-game mode after a 1 s wait and a 1 s fade, the page buttons,
// the menu button and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/setting_panel.h"
#include "game/arcade/CarParkingView.h"
#include "game/arcade/Flappy_Pony.h"
#include "game/arcade/Jump_View.h"
#include "game/arcade/Race_View.h"
#include "game/bubble/GameChallengeScene.h"
#include "game/care/CakeMaking_View.h"
#include "game/puzzles/Hidden_Object.h"
#include "game/puzzles/Jigsaw_Puzzle.h"
#include "game/puzzles/Memory_Match.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

// Compared with the whole message box text, so a change of wording in the menu has to be repeated
// here.
constexpr const char* kLockedText = "First play the Levels then minigame will unlock";
// One step of the virtual clock, used as the unit for timing tolerances.
constexpr float kFrame = 1.0f / 60.0f;

using eng::test::mainLayer;

// The layout globals as the launch sets them, and play state a visit must not depend on.
class MenuGlobals {
public:
    // View_Sequence and UsE_Tag start at non-zero values so that the menu's reset to 0 can be
    // seen. which_level starts at 15 so that a visit which changes it is noticed.
    MenuGlobals() {
        isIphon5 = true;
        i5Width = 130.0f;
        Yes_Open_MiniGame = false;
        which_level = 15;
        View_Sequence = 3;
        UsE_Tag = 2;
    }
    MenuGlobals(const MenuGlobals&) = delete;
    MenuGlobals& operator=(const MenuGlobals&) = delete;
};

// One visit to the menu with a harness of its own.
class Visit {
public:
    // Takes tile numbers as used in the stored keys, not tags. The two differ: number 2 is tag 5
    // and number 4 is tag 3. The locks are stored before the scene is created, because the menu
    // already shows them when the constructor returns.
    explicit Visit(std::initializer_list<int> openNumbers = {}) {
        for (int number : openNumbers) {
            eng::Settings::getInstance().setBool(miniGameOpenKey(number), true);
        }
        h.run(minigame_levelscreen::createScene());
        menuScene = h.getScene();
        menu = mainLayer<minigame_levelscreen>(menuScene);
    }

    // Translates a tag into the tile number that getTile() expects. The lookup result is used
    // without a check, so the tag must be one from the table.
    eng::Sprite* tileOfTag(int tag) const { return menu->getTile(miniGameTileOfTag(tag)->number); }
    bool inputOn() const { return h.getDirector().getEventDispatcher()->isEnabled(); }
    int taps() { return h.getAudio().countPlays("tap button.mp3"); }
    // Turns false as soon as a fade starts, since the transition is then the running scene.
    bool stillOnTheMenu() const { return h.getScene() == menuScene; }

    // Waits out the page buttons' slide-in, then pages forward to `page`.
    void showPage(int page) {
        // The page buttons ignore taps until their slide-in is over, and each press keeps them
        // busy for 1.4 s, hence 1.1 s and then 1.5 s per page. Reaching page 2 takes 1.1 + 2 * 1.5
        // = 4.1 s; page 0 is just the first wait.
        h.advance(1.1f);
        for (int step = 0; step < page; ++step) {
            h.tap(menu->getNextButton());
            h.advance(1.5f);
        }
    }

    // Frames until the running scene is no longer the menu (at most `limit` s); the seconds that took.
    double secondsUntilTheMenuLeaves(double limit) {
        // Steps one frame at a time, so the result is exact to about a frame. If the menu never
        // leaves, it returns roughly the limit and the caller's time check fails.
        const double start = h.getTime();
        while (stillOnTheMenu() && h.getTime() - start < limit) {
            h.frames(1);
        }
        return h.getTime() - start;
    }

    // Frames until the fade has handed over (at most 2 s).
    void finishFade() {
        // Can return with the fade still running when the 2 s are used up; the callers then fail
        // on the scene they expect.
        const double start = h.getTime();
        while (h.getScene()->isTransition() && h.getTime() - start < 2.0) {
            h.frames(1);
        }
    }

    // Counts matching log lines, so opening the same scene twice is seen even though just one
    // scene is running at the end.
    int scenesLoggedFor(const std::string& layerClass) const {
        const auto log = h.getLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find("scene -> " + layerClass) != std::string::npos;
        }));
    }

    // The harness first: it starts from the globals of a fresh process, which the visit's globals then change.
    eng::test::Harness h;
    MenuGlobals globals;
    eng::Scene* menuScene = nullptr;
    minigame_levelscreen* menu = nullptr;
};

TEST(minigame_levelscreenTest, AFirstRunShowsNineGreyLockedTilesAndOpensOnPageZero) {
    Visit v;
    ASSERT_NE(v.menu, nullptr);
    EXPECT_EQ(View_Sequence, 0);
    EXPECT_EQ(UsE_Tag, 0);
    EXPECT_EQ(which_level, 15);
    EXPECT_FLOAT_EQ(v.menu->getScaleX(), 0.8f);
    EXPECT_EQ(v.menu->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));

    // Gives the first page's tiles time to grow to full size. The tiles of the other pages stay at
    // scale 0.
    v.h.advance(0.3f);
    for (const MiniGameTile& place : miniGameTiles()) {
        SCOPED_TRACE(place.tag);
        eng::Sprite* tile = v.menu->getTile(place.number);
        EXPECT_EQ(tile->getTag(), place.tag);
        EXPECT_EQ(tile->getPosition(), eng::Vec2(place.x, place.y));
        EXPECT_EQ(tile->getColor(), eng::Color3B::GRAY);
        EXPECT_TRUE(v.menu->getLock(place.number)->isVisible());
        EXPECT_EQ(v.menu->getLock(place.number)->getParent(), tile);
        EXPECT_FLOAT_EQ(tile->getScale(), place.page == 0 ? 1.0f : 0.0f);
    }
    EXPECT_EQ(v.menu->getPageIndex(), 0);
    EXPECT_EQ(v.menu->getNextButton()->getOpacity(), 255);
    // 150 is the dimmed look of a page button that has no page to lead to.
    EXPECT_EQ(v.menu->getPreviousButton()->getOpacity(), 150);
}

TEST(minigame_levelscreenTest, EveryTapOnALockedTileShowsTheMessageAndOpensNothing) {
    Visit v;
    v.showPage(0);
    for (int tag : {1, 2, 3}) {
        v.h.tap(v.tileOfTag(tag));
        EXPECT_EQ(v.menu->getSelectedTag(), tag);
        // Tiles refuse taps for more than a second after one was pressed, so each tap needs this
        // wait to be counted.
        v.h.advance(1.2f);
    }
    ASSERT_EQ(v.h.getMessageBoxes().size(), 3u);
    EXPECT_EQ(v.h.getMessageBoxes().front(), (eng::test::MessageBoxCall{kLockedText, "Lock"}));
    EXPECT_EQ(v.taps(), 3);
    // Longer than the wait and fade of an open tile together, so a start that was merely delayed
    // would show.
    v.h.advance(3.0f);
    EXPECT_TRUE(v.stillOnTheMenu());
    EXPECT_FALSE(v.h.getDirector().isSceneChangePending());
    EXPECT_TRUE(v.inputOn());
    EXPECT_FALSE(Yes_Open_MiniGame);
}

TEST(minigame_levelscreenTest, AnOpenTileStartsItsGameInMiniGameModeAfterOneSecondAndAOneSecondFade) {
    // The target is a template argument of mainLayer, so each row carries a small function that
    // tests for its own layer class.
    struct Row {
        int tag;
        bool (*isGame)(eng::Scene*);
    };
    const Row rows[] = {
        {1, [](eng::Scene* s) { return mainLayer<Jigsaw_Puzzle>(s) != nullptr; }},
        {2, [](eng::Scene* s) { return mainLayer<Memory_Match>(s) != nullptr; }},
        {3, [](eng::Scene* s) { return mainLayer<Hidden_Object>(s) != nullptr; }},
        {4, [](eng::Scene* s) { return mainLayer<Flappy_Pony>(s) != nullptr; }},
        {5, [](eng::Scene* s) { return mainLayer<CakeMaking_View>(s) != nullptr; }},
        {6, [](eng::Scene* s) { return mainLayer<Jump_View>(s) != nullptr; }},
        {7, [](eng::Scene* s) { return mainLayer<CarParkingView>(s) != nullptr; }},
        {8, [](eng::Scene* s) { return mainLayer<Race_View>(s) != nullptr; }},
        {9, [](eng::Scene* s) { return mainLayer<GameChallengeScene>(s) != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        const MiniGameTile* place = miniGameTileOfTag(row.tag);
        // A new visit for each row gives it a harness and globals of its own, and opens just the
        // tile being tested.
        Visit v({place->number});
        EXPECT_EQ(v.menu->getTile(place->number)->getColor(), eng::Color3B::WHITE);
        EXPECT_FALSE(v.menu->getLock(place->number)->isVisible());
        v.showPage(place->page);

        v.h.tap(v.tileOfTag(row.tag));
        // Input goes off with the tap itself, while the mini-game mode is set later, when the
        // scene changes.
        EXPECT_FALSE(v.inputOn());
        EXPECT_FALSE(Yes_Open_MiniGame);
        EXPECT_NEAR(v.secondsUntilTheMenuLeaves(2.0), 1.0, 2 * kFrame);
        EXPECT_TRUE(Yes_Open_MiniGame);
        ASSERT_TRUE(v.h.getScene()->isTransition());
        // Shows that the fade lasts about a second: it is still running after 0.9 s.
        v.h.advance(0.9f);
        EXPECT_TRUE(v.h.getScene()->isTransition());
        v.finishFade();
        EXPECT_TRUE(row.isGame(v.h.getScene()));
        // Input must be back once the game is up, or the player could not touch it.
        EXPECT_TRUE(v.inputOn());
        EXPECT_TRUE(v.h.getMessageBoxes().empty());
        EXPECT_EQ(which_level, 15);
    }
}

TEST(minigame_levelscreenTest, AGameStartedHereIsAFreshPlayWithFourLives) {
    // Tile number 4 carries tag 3, the hidden object game, which is tapped below.
    Visit v({4});
    // What a lost play before leaves behind.
    total_life = 0;
    // Each leftover differs from what a new play starts with. Minigame_Timer, for example, must go
    // from 10 to 120 and which_jigsaw_open from 7 to 1.
    Hidden_Object_Minigame_Timer = 30;
    Hidden_Object_Minigame_Open = 2;
    Minigame_Timer = 10;
    which_jigsaw_open = 7;
    Hidden_Object_Level = 3;
    which_level_start = 5;
    v.showPage(0);
    v.h.tap(v.tileOfTag(3));
    v.secondsUntilTheMenuLeaves(2.0);
    v.finishFade();
    auto* game = mainLayer<Hidden_Object>(v.h.getScene());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(total_life, 4);
    EXPECT_EQ(game->Play_Level, 1);
    ASSERT_NE(HO_setting, nullptr);
    // The leftover of 30 must not shorten the countdown.
    EXPECT_EQ(HO_setting->MiniGame_Time, 90.0f) << "the first turn's full countdown";
    EXPECT_EQ(v.h.findByName<eng::ProgressTimer>(setting_panel::heartFillName(4))->getPercentage(), 100.0f);
    EXPECT_EQ(Minigame_Timer, 120);
    EXPECT_EQ(which_jigsaw_open, 1);
    EXPECT_EQ(Hidden_Object_Level, 0);
    EXPECT_EQ(which_level_start, 0);
}

TEST(minigame_levelscreenTest, TheCakeTileIsTheMiddleTileOfTheSecondPage) {
    // Opens tile number 2, which has tag 5. The tile with tag 2 stays locked, so mixing up number
    // and tag would fail here.
    Visit v({2});
    v.showPage(0);
    // The layer is squeezed to 0.8 around x = 512, so a tile at x = 709 appears at 709 * 0.8 + 512
    // * 0.2 = 669.6.
    v.h.tap(709.0f * 0.8f + 512.0f * 0.2f, 558.0f);
    EXPECT_EQ(v.menu->getSelectedTag(), 2);
    EXPECT_EQ(v.h.getMessageBoxes().size(), 1u) << "the second tile of the first page is memory match, locked";

    v.h.advance(1.2f);
    v.h.tap(v.menu->getNextButton());
    v.h.advance(0.3f);
    EXPECT_FLOAT_EQ(v.menu->getTile(2)->getScale(), 1.0f);
    // The same screen point as before now hits the tile of the second page, and no new message box
    // appears.
    v.h.tap(709.0f * 0.8f + 512.0f * 0.2f, 558.0f);
    EXPECT_EQ(v.menu->getSelectedTag(), 5);
    EXPECT_EQ(v.h.getMessageBoxes().size(), 1u);
    v.secondsUntilTheMenuLeaves(2.0);
    v.finishFade();
    EXPECT_NE(mainLayer<CakeMaking_View>(v.h.getScene()), nullptr);
}

TEST(minigame_levelscreenTest, ADoubleTapOnAnOpenTileOpensOneScene) {
    Visit v({1});
    v.showPage(0);
    v.h.tap(v.tileOfTag(1));
    // Dropped, because the first tap has already switched the input off.
    v.h.tap(v.tileOfTag(1));
    v.h.advance(3.0f);
    EXPECT_NE(mainLayer<Jigsaw_Puzzle>(v.h.getScene()), nullptr);
    EXPECT_EQ(v.scenesLoggedFor("Jigsaw_Puzzle"), 1);
    EXPECT_EQ(v.taps(), 1);
}

TEST(minigame_levelscreenTest, ASecondTileTapWithinTheLockIsIgnored) {
    Visit v;
    v.showPage(0);
    v.h.tap(v.tileOfTag(1));
    // Ignored at 1.0 s and accepted at 1.2 s, so the tile lock ends between the two.
    v.h.advance(1.0f);
    v.h.tap(v.tileOfTag(2));
    EXPECT_EQ(v.menu->getSelectedTag(), 1);
    EXPECT_EQ(v.h.getMessageBoxes().size(), 1u);
    v.h.advance(0.2f);
    v.h.tap(v.tileOfTag(2));
    EXPECT_EQ(v.menu->getSelectedTag(), 2);
    EXPECT_EQ(v.h.getMessageBoxes().size(), 2u);
}

TEST(minigame_levelscreenTest, ThePageButtonsSlideInThenLeadOnlyWhereThereIsAPage) {
    Visit v;
    eng::Sprite* next = v.menu->getNextButton();
    eng::Sprite* previous = v.menu->getPreviousButton();
    // Both page buttons start below the screen and rise to y = 384.
    EXPECT_EQ(next->getPosition(), eng::Vec2(1069, -500));
    EXPECT_EQ(previous->getPosition(), eng::Vec2(-54, -500));
    EXPECT_EQ(v.menu->getMenuButton()->getPosition(), eng::Vec2(-68, 717));

    v.h.advance(0.8f);
    v.h.tap(next);
    EXPECT_EQ(v.menu->getPageIndex(), 0) << "still sliding in";
    v.h.advance(0.3f);
    EXPECT_EQ(next->getPosition(), eng::Vec2(1069, 384));
    EXPECT_EQ(previous->getPosition(), eng::Vec2(-54, 384));

    v.h.tap(previous);
    EXPECT_EQ(v.menu->getPageIndex(), 0) << "dim on the first page";
    v.h.tap(next);
    EXPECT_EQ(v.menu->getPageIndex(), 1);
    // One sound for three taps: a tap during the slide-in or on a dimmed button is silent as well
    // as without effect.
    EXPECT_EQ(v.taps(), 1);
    v.h.advance(1.3f);
    v.h.tap(next);
    EXPECT_EQ(v.menu->getPageIndex(), 1) << "busy for 1.4 s after a press";
    v.h.advance(0.2f);
    v.h.tap(next);
    EXPECT_EQ(v.menu->getPageIndex(), 2);
    EXPECT_EQ(next->getOpacity(), 150);
    EXPECT_EQ(previous->getOpacity(), 255);
    v.h.advance(0.3f);
    for (const MiniGameTile& place : miniGameTiles()) {
        EXPECT_FLOAT_EQ(v.menu->getTile(place.number)->getScale(), place.page == 2 ? 1.0f : 0.0f) << place.tag;
    }

    // Together with the 0.3 s above this makes 1.5 s, past the busy time, so the next tap is
    // refused because the button is dimmed.
    v.h.advance(1.2f);
    v.h.tap(next);
    EXPECT_EQ(v.menu->getPageIndex(), 2) << "dim on the last page";
    // Works right after the refused tap, since a press on a dimmed button starts no busy time.
    v.h.tap(previous);
    EXPECT_EQ(v.menu->getPageIndex(), 1);
    EXPECT_EQ(next->getOpacity(), 255);
    EXPECT_EQ(previous->getOpacity(), 255);
}

TEST(minigame_levelscreenTest, ATileTappedWhileItGrowsInEndsAtFullSize) {
    Visit v;
    v.showPage(0);
    v.h.tap(v.menu->getNextButton());
    // The press pulse and the growing both change the tile's scale. Whichever ends last must leave
    // it at 1 in both directions.
    v.h.tap(v.tileOfTag(4));
    EXPECT_EQ(v.menu->getSelectedTag(), 4);
    v.h.advance(0.5f);
    EXPECT_FLOAT_EQ(v.tileOfTag(4)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(v.tileOfTag(4)->getScaleY(), 1.0f);
}

TEST(minigame_levelscreenTest, ATilePulsingWhenThePageTurnsStaysOffTheNewPage) {
    Visit v;
    v.showPage(0);
    v.h.tap(v.tileOfTag(1));
    // The tile lock does not hold back the page buttons, so the page can turn in the middle of a
    // pulse. The pulse must then not bring the hidden tile back from scale 0.
    v.h.tap(v.menu->getNextButton());
    EXPECT_EQ(v.menu->getPageIndex(), 1);
    v.h.advance(0.5f);
    EXPECT_FLOAT_EQ(v.tileOfTag(1)->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(v.tileOfTag(1)->getScaleY(), 0.0f);
}

TEST(minigame_levelscreenTest, TheMenuButtonLeavesForTheLevelMapAfterItsJelly) {
    Visit v({1});
    v.showPage(0);
    v.h.tap(v.menu->getMenuButton());
    EXPECT_FALSE(v.inputOn());
    EXPECT_EQ(v.taps(), 1);
    // The button's jelly animation delays the change by 1.1 s, with two frames of tolerance.
    EXPECT_NEAR(v.secondsUntilTheMenuLeaves(2.0), 1.1, 2 * kFrame);
    ASSERT_TRUE(v.h.getScene()->isTransition());
    v.finishFade();
    EXPECT_NE(mainLayer<Level_Screen>(v.h.getScene()), nullptr);
    EXPECT_FALSE(Yes_Open_MiniGame);
}

TEST(minigame_levelscreenTest, TheBackKeyIsIgnoredForTwoSecondsThenLeavesForTheLevelMapAtOnce) {
    Visit v;
    v.h.advance(1.9f);
    v.h.back();
    // At 2.1 s the guard is over and the menu is still there, so the early press was dropped and
    // not kept for later.
    v.h.advance(0.2f);
    EXPECT_TRUE(v.stillOnTheMenu());
    EXPECT_FALSE(v.h.getScene()->isTransition());

    v.h.back();
    // No time passes between the press and this check: unlike the menu button, the back key starts
    // the fade at once.
    ASSERT_FALSE(v.stillOnTheMenu());
    ASSERT_TRUE(v.h.getScene()->isTransition());
    v.h.advance(0.9f);
    EXPECT_TRUE(v.h.getScene()->isTransition());
    v.finishFade();
    EXPECT_NE(mainLayer<Level_Screen>(v.h.getScene()), nullptr);
    // One log entry in all, so the ignored first press did not open the map as well.
    EXPECT_EQ(v.scenesLoggedFor("Level_Screen"), 1);
}

}  // namespace
