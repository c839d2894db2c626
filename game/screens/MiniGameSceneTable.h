#pragma once

#include "game/screens/LevelSceneTable.h"

// The game each tile of the mini-game menu starts, by tile tag: 1 jigsaw, 2 memory match, 3 hidden object, 4 flying,
// 5 cake serving, 6 jump runner, 7 block puzzle, 8 race runner, 9 bubble challenge. Null outside 1..9.
SceneFactory sceneFactoryForMiniGameTile(int tag);
