// The level-kind table shared by the level map and the popup panel, Replace_Scene_Method on it, and the per-play
// reset with and without the story step.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "game/app/Globals.h"
#include "game/app/PerPlayReset.h"
#include "game/arcade/CarParkingView.h"
#include "game/arcade/Flappy_Pony.h"
#include "game/arcade/Jump_View.h"
#include "game/arcade/Race_View.h"
#include "game/bubble/Bubble_shooter_LS.h"
#include "game/care/Bath_View.h"
#include "game/care/CakeMaking_View.h"
#include "game/care/Dressup_View.h"
#include "game/care/Makeup_View.h"
#include "game/care/Stable_Clean_View.h"
#include "game/puzzles/Hidden_Object_Levelscreen.h"
#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"
#include "game/puzzles/Memory_Match.h"
#include "game/puzzles/STD_LevelScreen.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/support/Harness.h"

namespace {

// One expected row: the factory is compared by address, and the layer type identifies what that
// factory really put on screen.
struct Kind {
    int levelKind;
    SceneFactory factory;
    // A reference, because type_info cannot be copied; the object it refers to lives until the
    // program ends.
    const std::type_info& layer;
};

// Written out by hand and not derived from the table under test, so two swapped entries there
// would show up here. A new level kind needs a row in both places.
const Kind kKinds[] = {
    {1, &Stable_Clean_View::createScene, typeid(Stable_Clean_View)},
    {2, &Jigsaw_Puzzle_Level_Screen::createScene, typeid(Jigsaw_Puzzle_Level_Screen)},
    {3, &Bath_View::createScene, typeid(Bath_View)},
    {4, &Memory_Match::createScene, typeid(Memory_Match)},
    {5, &Makeup_View::createScene, typeid(Makeup_View)},
    {6, &Hidden_Object_Levelscreen::createScene, typeid(Hidden_Object_Levelscreen)},
    {7, &Dressup_View::createScene, typeid(Dressup_View)},
    {8, &Flappy_Pony::createScene, typeid(Flappy_Pony)},
    {9, &CakeMaking_View::createScene, typeid(CakeMaking_View)},
    {10, &Jump_View::createScene, typeid(Jump_View)},
    {11, &STD_LevelScreen::createScene, typeid(STD_LevelScreen)},
    {12, &CarParkingView::createScene, typeid(CarParkingView)},
    {13, &Race_View::createScene, typeid(Race_View)},
    {14, &Bubble_shooter_LS::createScene, typeid(Bubble_shooter_LS)},
    {15, &minigame_levelscreen::createScene, typeid(minigame_levelscreen)},
};

// Returns a pointer so that null can stand for a missing scene or an empty one. The main layer is
// taken to be the scene's first child.
const std::type_info* layerType(eng::Scene* scene) {
    if (scene == nullptr || scene->getChildren().empty()) {
        return nullptr;
    }
    // typeid on a reference to a polymorphic object gives its real class; on a pointer it would
    // give just the pointer's declared type.
    eng::Node& layer = *scene->getChildren().front();
    return &typeid(layer);
}

TEST(LevelSceneTable, EachKindHasItsFactoryAndNothingOutside) {
    for (const Kind& kind : kKinds) {
        EXPECT_EQ(sceneFactoryForLevelKind(kind.levelKind), kind.factory) << kind.levelKind;
    }
    // 0 and 16 are the direct neighbours of the valid range 1 to 15, where an index slip would
    // show first.
    for (int outside : {-1, 0, 16, 20}) {
        EXPECT_EQ(sceneFactoryForLevelKind(outside), nullptr) << outside;
    }
}

class ReplaceSceneMethodTest : public ::testing::Test {
protected:
    // An empty scene is started first, so that there is one to fade from and one to compare with
    // when nothing should change.
    void SetUp() override { h.run(eng::Scene::create()); }
    eng::EventDispatcher& input() { return *h.getDirector().getEventDispatcher(); }

    eng::test::Harness h;
};

TEST_F(ReplaceSceneMethodTest, OpensTheKindsSceneThroughAShortFade) {
    for (const Kind& kind : kKinds) {
        which_level = kind.levelKind;
        // A tap on an open house leaves input off until the scene changes, so the test starts from
        // that state and checks that the switch turns it on again.
        input().setEnabled(false);
        Level_Screen::Replace_Scene_Method();
        // After two frames the running scene is the transition itself; only after a further 0.25 s
        // is the target scene the running one, so its layer can be read.
        h.frames(2);
        EXPECT_TRUE(h.getScene()->isTransition()) << kind.levelKind;
        h.advance(0.25f);
        const std::type_info* shown = layerType(h.getScene());
        ASSERT_NE(shown, nullptr) << kind.levelKind;
        EXPECT_EQ(*shown, kind.layer) << kind.levelKind;
        EXPECT_TRUE(input().isEnabled()) << kind.levelKind;
    }
}

TEST_F(ReplaceSceneMethodTest, AKindOutsideTheTableLeavesTheSceneAndInputOn) {
    eng::Scene* before = h.getScene();
    for (int outside : {0, 16, -3}) {
        which_level = outside;
        // Even without a scene to open, input must come back on, or the map would stay deaf to
        // touches.
        input().setEnabled(false);
        Level_Screen::Replace_Scene_Method();
        h.advance(0.5f);
        EXPECT_EQ(h.getScene(), before) << outside;
        EXPECT_TRUE(input().isEnabled()) << outside;
        EXPECT_TRUE(h.logContains("no scene for level kind " + std::to_string(outside))) << outside;
    }
}

TEST(PerPlayReset, ReplayKeepsTheStoryStepTheMapDoesNot) {
    // Each global starts at a value different from its reset value, such as 1 for a timer that
    // must become 120, so no check can pass by chance. The step argument affects only UsE_Tag,
    // which stays 3 with Keep and becomes 0 with Reset.
    for (const StoryStep step : {StoryStep::Keep, StoryStep::Reset}) {
        total_life = 0;
        Minigame_Timer = 1;
        Hidden_Object_Minigame_Timer = 2;
        which_jigsaw_open = 4;
        Hidden_Object_Minigame_Open = 3;
        Hidden_Object_Level = 2;
        which_level_start = 9;
        View_Sequence = 12;
        UsE_Tag = 3;
        resetPerPlayGlobals(step);
        EXPECT_EQ(total_life, 4);
        EXPECT_EQ(Minigame_Timer, 120);
        EXPECT_EQ(Hidden_Object_Minigame_Timer, 120);
        EXPECT_EQ(which_jigsaw_open, 1);
        EXPECT_EQ(Hidden_Object_Minigame_Open, 0);
        EXPECT_EQ(Hidden_Object_Level, 0);
        EXPECT_EQ(which_level_start, 0);
        EXPECT_EQ(View_Sequence, 0);
        EXPECT_EQ(UsE_Tag, step == StoryStep::Keep ? 3 : 0);
    }
    // Globals outlive the test, so this one is put back to 0 for later tests even when a check
    // above has failed.
    UsE_Tag = 0;
}

}  // namespace
