#pragma once

#include <variant>

#include "engine/storage/Settings.h"
#include "game/app/FirstRunDefaults.h"

namespace game_test {

// The store as a new installation's first run leaves it, without the done flag, so a scene test starts from a
// fresh game's progress.
inline void writeFirstRunDefaults() {
    eng::Settings& store = eng::Settings::getInstance();
    for (const FirstRunDefault& entry : firstRunDefaults()) {
        if (const bool* flag = std::get_if<bool>(&entry.value)) {
            store.setBool(entry.key, *flag);
        } else {
            store.setInt(entry.key, std::get<int>(entry.value));
        }
    }
    store.flush();
}

}  // namespace game_test
