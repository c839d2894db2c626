/*
 * Maps a mini-game tile's tag to the function that creates its game's scene, so the menu can start
 * a game without knowing its class.
 */
#include "game/screens/MiniGameSceneTable.h"

#include <array>

#include "game/app/MiniGameTiles.h"
#include "game/arcade/CarParkingView.h"
#include "game/arcade/Flappy_Pony.h"
#include "game/arcade/Jump_View.h"
#include "game/arcade/Race_View.h"
#include "game/bubble/GameChallengeScene.h"
#include "game/care/CakeMaking_View.h"
#include "game/puzzles/Hidden_Object.h"
#include "game/puzzles/Jigsaw_Puzzle.h"
#include "game/puzzles/Memory_Match.h"

namespace {

// Position carries the meaning: entry n - 1 serves tag n, so reordering rows changes which game a
// tile starts. Tag 4 reads entry 3, the flying game.
constexpr std::array<SceneFactory, kMiniGameCount> kSceneOfTile = {
    &Jigsaw_Puzzle::createScene,    // 1
    &Memory_Match::createScene,     // 2
    &Hidden_Object::createScene,    // 3
    &Flappy_Pony::createScene,      // 4
    &CakeMaking_View::createScene,  // 5
    &Jump_View::createScene,        // 6
    &CarParkingView::createScene,   // 7
    &Race_View::createScene,        // 8
    &GameChallengeScene::scene,     // 9
};

}  // namespace

SceneFactory sceneFactoryForMiniGameTile(int tag) {
    // Tags start at 1, so 0 has to be refused before the subtraction.
    if (tag < 1 || tag > kMiniGameCount) {
        return nullptr;
    }
    return kSceneOfTile[static_cast<size_t>(tag - 1)];
}
