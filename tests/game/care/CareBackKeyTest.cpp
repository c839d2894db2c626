// The back key in the care scenes keeps the child in the level, before the key is live and after: no leaving, no
// popup, input open. The cake is tried in its story and its mini-game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "tests/support/Harness.h"

namespace {

// One row of the suite. The levelKind picks the scene factory, and miniGame switches the flags
// that are set before the scene is built.
struct CareScene {
    const char* name;
    int levelKind;
    bool miniGame;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// CareScene; without it a failing row would print as raw bytes.
void PrintTo(const CareScene& scene, std::ostream* out) {
    *out << scene.name;
}

class CareBackKeyTest : public ::testing::TestWithParam<CareScene> {};

TEST_P(CareBackKeyTest, TheBackKeyNeverLeavesTheLevel) {
    const CareScene& care = GetParam();
    eng::test::Harness h;
    Level_Screen::Reset_All_level();
    isExitPopupVisible = false;
    // The mini-game row puts kLastLevelKind here while the factory below still receives 9, so the
    // two cake rows differ in these globals and the stored flag, not in the scene they build.
    which_level = care.miniGame ? kLastLevelKind : care.levelKind;
    Yes_Open_MiniGame = care.miniGame;
    eng::Settings::getInstance().setBool("Minigame_Open_2", care.miniGame);
    h.run(sceneFactoryForLevelKind(care.levelKind)());
    eng::Scene* scene = h.getScene();

    // The waits add up, each followed by one more second: the key is pressed 1, 4 and 15 seconds
    // into the scene.
    for (const float before : {1.0f, 2.0f, 10.0f}) {
        h.advance(before);
        h.back();
        h.advance(1.0f);
        ASSERT_EQ(h.getScene(), scene) << "back after " << before << " s more";
        ASSERT_FALSE(h.getDirector().isSceneChangePending());
        EXPECT_TRUE(h.getDirector().getEventDispatcher()->isEnabled()) << "input stays open";
    }
    const eng::Node* card = h.findByName(setting_panel::kCardName);
    ASSERT_NE(card, nullptr);
    // The card stands at (512, 384) when a popup is open, so any other place means it is still put
    // away.
    EXPECT_NE(card->getPosition(), eng::Vec2(512.0f, 384.0f)) << "no popup opened";
    Yes_Open_MiniGame = false;
}

INSTANTIATE_TEST_SUITE_P(EveryCareScene, CareBackKeyTest,
                         ::testing::Values(CareScene{"Stable", 1, false}, CareScene{"Bath", 3, false},
                                           CareScene{"MakeUp", 5, false}, CareScene{"DressUp", 7, false},
                                           CareScene{"Cake", 9, false}, CareScene{"CakeMiniGame", 9, true}),
                         [](const ::testing::TestParamInfo<CareScene>& info) { return info.param.name; });

}  // namespace
