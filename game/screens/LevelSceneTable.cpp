/*
 * Turns a level kind into the function that builds its scene, through one fixed table and a range
 * check. The table holds plain function pointers, so a lookup builds nothing; the scene is made
 * when the caller calls the result.
 */
#include "game/screens/LevelSceneTable.h"

#include <array>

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
#include "game/screens/minigame_levelscreen.h"

namespace {

// The position is the meaning: an entry moved or inserted in the middle sends every later kind to
// another activity. With fewer entries than kLastLevelKind the rest would be null.
constexpr std::array<SceneFactory, kLastLevelKind> kSceneOfLevelKind = {
    &Stable_Clean_View::createScene,           // 1
    &Jigsaw_Puzzle_Level_Screen::createScene,  // 2
    &Bath_View::createScene,                   // 3
    &Memory_Match::createScene,                // 4
    &Makeup_View::createScene,                 // 5
    &Hidden_Object_Levelscreen::createScene,   // 6
    &Dressup_View::createScene,                // 7
    &Flappy_Pony::createScene,                 // 8
    &CakeMaking_View::createScene,             // 9
    &Jump_View::createScene,                   // 10
    &STD_LevelScreen::createScene,             // 11
    &CarParkingView::createScene,              // 12
    &Race_View::createScene,                   // 13
    &Bubble_shooter_LS::createScene,           // 14
    &minigame_levelscreen::createScene,        // 15
};

}  // namespace

SceneFactory sceneFactoryForLevelKind(int levelKind) {
    if (levelKind < kFirstLevelKind || levelKind > kLastLevelKind) {
        return nullptr;
    }
    // The table starts at index 0 and the kinds at 1, so kind 9 reads index 8, CakeMaking_View.
    return kSceneOfLevelKind[static_cast<size_t>(levelKind - kFirstLevelKind)];
}
