/*
 * Opens the houses and mini-game tiles in the given store and flushes once, after all the writes.
 */
#include "game/screens/AllOpenStore.h"

#include "engine/storage/Settings.h"
#include "game/app/FirstRunDefaults.h"
#include "game/app/GameApplication.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/StoredKeys.h"
#include "game/screens/Level_Screen.h"

void openEveryHouseAndMiniGame(eng::Settings& store) {
    // Tested first, so progress that is already stored is not overwritten with first-run values.
    if (!store.getBool(kFirstRunDoneKey)) {
        GameApplication::writeFirstRunProgress(store);
    }
    for (int house = 1; house <= Level_Screen::kHouseCount; ++house) {
        openHouse(store, house);
    }
    for (const MiniGameTile& tile : miniGameTiles()) {
        store.setBool(miniGameOpenKey(tile.number), true);
    }
    store.flush();
}
