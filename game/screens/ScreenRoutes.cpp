/*
 * Connects the app's route table to the concrete screens through function pointers, so callers of
 * the table need not include the screen classes. Three routes point straight at a createScene,
 * while the two that take a level kind go through the local functions here.
 */
#include "game/screens/ScreenRoutes.h"

#include "game/app/Routes.h"
#include "game/bubble/Bubble_shooter_LS.h"
#include "game/puzzles/Hidden_Object_Levelscreen.h"
#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"
#include "game/puzzles/STD_LevelScreen.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/Splash_Screen.h"
#include "game/screens/minigame_levelscreen.h"

namespace {

eng::Scene* sceneOfLevelKind(int levelKind) {
    // A kind without a factory gives a null scene, which the caller of the route has to expect.
    SceneFactory factory = sceneFactoryForLevelKind(levelKind);
    return factory != nullptr ? factory() : nullptr;
}

eng::Scene* levelScreenOf(int levelKind) {
    // Only the kinds with a level list of their own are named; every other number, unknown ones
    // included, falls back to the map.
    switch (levelKind) {
        case 2:
            return Jigsaw_Puzzle_Level_Screen::createScene();
        case 6:
            return Hidden_Object_Levelscreen::createScene();
        case 11:
            return STD_LevelScreen::createScene();
        case 14:
            return Bubble_shooter_LS::createScene();
        case 15:
            return minigame_levelscreen::createScene();
        default:
            return Level_Screen::createScene();
    }
}

}  // namespace

void installScreenRoutes() {
    Routes& table = routes();
    table.launch = &Splash_Screen::createScene;
    table.home = &Main_Screen::createScene;
    table.map = &Level_Screen::createScene;
    table.levelScene = &sceneOfLevelKind;
    table.levelScreen = &levelScreenOf;
}
