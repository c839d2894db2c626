// Every scene of the game, played a little on the harness, asks only for assets that exist: no placeholder picture,
// no silent sound, no skeleton, particle, font or data file that fails to load. Each missing name is listed with
// the scene that asked for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/BridgeClass.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/More_Game.h"
#include "game/app/PixelCollision.h"
#include "game/app/setting_panel.h"
#include "game/screens/DailyChallenge.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/MiniGameSceneTable.h"
#include "game/screens/SpinWheel.h"
#include "game/screens/minigame_levelscreen.h"
#include "platform/desktop/MonkeyPlanner.h"
#include "platform/desktop/TouchTargets.h"
#include "tests/game/all_scenes/MissingAssetLog.h"
#include "tests/game/support/FindPanel.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using Play = std::function<void(eng::test::Harness&)>;

// One way into a scene: how it is made (null: the launch's own first scene) and how it is played.
struct SceneVisit {
    std::string name;
    std::function<eng::Scene*()> enter;
    Play play;
};

void PrintTo(const SceneVisit& visit, std::ostream* out) {
    *out << visit.name;
}

constexpr unsigned kExploreSeed = 7;
constexpr int kExploreGestures = 30;

// What every activity's popup panel can show: its settings fan, the level popup in its three modes and the exit
// popup.
void playThePanel(eng::test::Harness& h) {
    setting_panel* panel = game_test::findPanel(h.getScene());
    if (panel == nullptr) {
        return;
    }
    h.tap(h.findByName(setting_panel::kGearName));
    h.advance(1.0f);
    for (const int mode : {1, 3}) {
        panel->Set_btn_position(mode);
        h.advance(1.5f);
        panel->close_action();
        h.advance(1.5f);
    }
    panel->ShowExitPopup();
    h.advance(1.5f);
    panel->HideExitPopup();
    h.advance(1.5f);
    panel->Set_btn_position(2);
    h.advance(8.0f);
}

// A child let loose: taps, drags and pauses aimed at what the scene shows, for `gestures` gestures, without the back
// key (which mostly leaves the scene). Seeded, so every run plays the same.
void explore(eng::test::Harness& h, int gestures) {
    using Kind = desktop::MonkeyStep::Kind;
    desktop::MonkeyPlanner planner(kExploreSeed, eng::Director::kDesignSize);
    for (int done = 0; done < gestures && h.getScene() != nullptr; ++done) {
        const auto targets = desktop::collectTouchTargets(*h.getScene(), eng::Director::kDesignSize);
        for (const desktop::MonkeyStep& step : planner.nextGesture(targets)) {
            // Each input runs its own frame.
            int framesLeft = step.framesAfter - 1;
            switch (step.kind) {
                case Kind::Press:
                    h.press(step.point.x, step.point.y, step.touchId);
                    break;
                case Kind::Move:
                    h.move(step.point.x, step.point.y, step.touchId);
                    break;
                case Kind::Release:
                    h.release(step.point.x, step.point.y, step.touchId);
                    break;
                case Kind::Cancel:
                    h.cancel(step.touchId);
                    break;
                case Kind::Back:
                case Kind::Wait:
                    framesLeft = step.framesAfter;
                    break;
            }
            h.frames(std::max(framesLeft, 0));
        }
    }
}

void playAnActivity(eng::test::Harness& h) {
    h.advance(4.0f);
    explore(h, kExploreGestures);
    playThePanel(h);
}

// The home screen's first entry of a run with the launch promotion due: the wheel slides in by itself and is
// unlocked by a video and spun, the login reward and both faces of the more-games panel show, then play.
eng::Scene* enterHome() {
    isSpinShowFirstTime = false;
    _promotionMain = 2;
    eng::Settings::getInstance().setBool("moregames_launch", true);
    return Main_Screen::createScene();
}

void playHome(eng::test::Harness& h) {
    h.advance(3.0f);
    slot->SpinAction();
    h.advance(1.0f);
    slot->videoAdsPlay();
    BridgeClass::VideoSuccessCall();
    h.advance(1.0f);
    slot->SpinAction();
    h.advance(8.0f);
    DC->DisplayPopup(3);
    h.advance(1.5f);
    h.tap(h.findByName("DailyDay3"));
    h.advance(1.5f);
    More_Call->MoreAppOpen();
    h.advance(1.5f);
    More_Call->MoreAppClose();
    h.advance(1.5f);
    More_Call->MP_FullAds();
    h.advance(1.5f);
    More_Call->MoreAppClose();
    h.advance(1.5f);
    explore(h, kExploreGestures);
    h.tap(h.findByName("MS_Play"));
    h.advance(3.0f);
}

// The map once it opens for touches: a locked house, a drag across the world, then the first house.
void playLevelMap(eng::test::Harness& h) {
    h.advance(2.0f);
    Level_Screen* map = eng::test::mainLayer<Level_Screen>(h.getScene());
    ASSERT_NE(map, nullptr);
    h.tap(map->getHouse(2));
    h.advance(1.0f);
    h.press(800, 384);
    h.move(600, 384);
    h.move(300, 384);
    h.release(300, 384);
    h.advance(1.0f);
    h.press(300, 384);
    h.move(800, 384);
    h.release(800, 384);
    h.advance(1.0f);
    h.tap(map->getHouse(1));
    h.advance(3.0f);
}

// Each of the three pages of the menu with a tap on one of its tiles (a locked one refuses with a message), then
// back to the first page.
void playMiniGameMenu(eng::test::Harness& h) {
    h.advance(2.0f);
    minigame_levelscreen* menu = eng::test::mainLayer<minigame_levelscreen>(h.getScene());
    ASSERT_NE(menu, nullptr);
    for (int page = 0; page < kMiniGamePageCount; ++page) {
        h.tap(menu->getTile(miniGameTileOfTag(page * kTilesPerPage + 1)->number));
        h.advance(1.5f);
        h.tap(menu->getNextButton());
        h.advance(1.0f);
    }
    h.tap(menu->getPreviousButton());
    h.advance(1.0f);
    h.tap(menu->getPreviousButton());
    h.advance(3.0f);
}

eng::Scene* enterLevelKind(int kind) {
    Level_Screen::Reset_All_level();
    which_level = kind;
    Yes_Open_MiniGame = kind == kLastLevelKind;
    return sceneFactoryForLevelKind(kind)();
}

std::vector<SceneVisit> everyScene() {
    std::vector<SceneVisit> visits = {
        {"Splash", nullptr, [](eng::test::Harness& h) { h.advance(7.0f); }},
        {"Home", enterHome, playHome},
        {"LevelMap", &Level_Screen::createScene, playLevelMap},
    };
    for (int kind = kFirstLevelKind; kind <= kLastLevelKind; ++kind) {
        visits.push_back({"LevelKind" + std::to_string(kind), [kind] { return enterLevelKind(kind); },
                          kind == kLastLevelKind ? Play(playMiniGameMenu) : Play(playAnActivity)});
    }
    for (int tile = 1; tile <= kMiniGameCount; ++tile) {
        visits.push_back({"MiniGameTile" + std::to_string(tile),
                          [tile] {
                              Level_Screen::Reset_All_level();
                              which_level = kLastLevelKind;
                              Yes_Open_MiniGame = true;
                              return sceneFactoryForMiniGameTile(tile)();
                          },
                          playAnActivity});
    }
    return visits;
}

class AllScenesUseRealAssetsTest : public ::testing::TestWithParam<SceneVisit> {
protected:
    // Its GL objects belong to the harness's window.
    void TearDown() override { PixelCollision::destroyInstance(); }

    GameApplication game;
    eng::test::Harness h;
};

TEST_P(AllScenesUseRealAssetsTest, NoSceneAsksForAMissingAsset) {
    const SceneVisit& visit = GetParam();
    ASSERT_TRUE(h.launch(game));
    // What the launch itself loads counts for the launch's own first scene only.
    const size_t from = visit.enter ? h.getLog().size() : 0;
    if (visit.enter) {
        h.run(visit.enter());
    }
    visit.play(h);

    const std::vector<std::string> log = h.getLog();
    const std::vector<std::string> played(log.begin() + static_cast<std::ptrdiff_t>(from), log.end());
    std::string report;
    for (const MissingAsset& asset : missingAssetsIn(played)) {
        report += "\n  \"" + asset.name + "\" " + whereAsked(asset) + ": " + asset.line;
    }
    EXPECT_TRUE(report.empty()) << visit.name << " shows missing assets:" << report;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, AllScenesUseRealAssetsTest, ::testing::ValuesIn(everyScene()),
                         [](const ::testing::TestParamInfo<SceneVisit>& info) { return info.param.name; });

}  // namespace
