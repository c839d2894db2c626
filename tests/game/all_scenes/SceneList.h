/*
 * Lists named scene factories so that a test can open one screen after another in a loop. Building
 * the list makes no scene: each factory does its work only when called. A level or tile factory
 * first resets the level state, then sets which_level and Yes_Open_MiniGame, and only then makes
 * its scene. Those globals are shared, so a factory's values hold only until the next level or
 * tile factory runs.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/MiniGameSceneTable.h"

namespace all_scenes {

struct SceneEntry {
    std::string name;
    std::function<eng::Scene*()> make;
};

// Home, the map, every level kind and every mini-game tile, each made as the game's buttons make it.
inline std::vector<SceneEntry> everyScene() {
    // The order matters to callers: the texture tour takes the map as entry 1.
    std::vector<SceneEntry> scenes = {{"Home", &Main_Screen::createScene}, {"LevelMap", &Level_Screen::createScene}};
    for (int kind = kFirstLevelKind; kind <= kLastLevelKind; ++kind) {
        scenes.push_back({"LevelKind" + std::to_string(kind), [kind] {
                              Level_Screen::Reset_All_level();
                              which_level = kind;
                              // True for the last kind only, the same kind each mini-game tile
                              // below uses.
                              Yes_Open_MiniGame = kind == kLastLevelKind;
                              return sceneFactoryForLevelKind(kind)();
                          }});
    }
    for (int tile = 1; tile <= kMiniGameCount; ++tile) {
        scenes.push_back({"MiniGameTile" + std::to_string(tile), [tile] {
                              Level_Screen::Reset_All_level();
                              which_level = kLastLevelKind;
                              Yes_Open_MiniGame = true;
                              return sceneFactoryForMiniGameTile(tile)();
                          }});
    }
    return scenes;
}

}  // namespace all_scenes
