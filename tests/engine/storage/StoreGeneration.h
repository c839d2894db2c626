#pragma once

#include "engine/storage/Settings.h"

#include <cstdio>
#include <string>

namespace eng::test {

// A whole state of a store, numbered: every key of every type holds its generation, so a store that mixes two
// states, or lost keys, is caught.
class StoreGeneration final {
public:
    explicit StoreGeneration(int levelKeys = 20) : m_levelKeys(levelKeys) {}

    void write(Settings& settings, int generation) const {
        settings.setInt("generation", generation);
        settings.setBool("even", generation % 2 == 0);
        settings.setFloat("float", static_cast<float>(generation) + 0.2f);
        settings.setDouble("double", generation + 0.1);
        settings.setString("string", "generation " + std::to_string(generation));
        for (int i = 0; i < m_levelKeys; ++i) settings.setInt(levelKey(i), generation * 1000 + i);
    }

    // The generation every key agrees on, 0 for a store without any of the keys, -1 for anything else.
    int read(const Settings& settings) const {
        const int generation = settings.getInt("generation", -1);
        if (generation == -1) return isEmpty(settings) ? 0 : -1;
        bool whole = settings.getBool("even", generation % 2 != 0) == (generation % 2 == 0) &&
                     settings.getFloat("float") == static_cast<float>(generation) + 0.2f &&
                     settings.getDouble("double") == generation + 0.1 &&
                     settings.getString("string") == "generation " + std::to_string(generation);
        for (int i = 0; i < m_levelKeys && whole; ++i)
            whole = settings.getInt(levelKey(i), -1) == generation * 1000 + i;
        return whole ? generation : -1;
    }

private:
    static std::string levelKey(int i) {
        char key[32];
        std::snprintf(key, sizeof key, "Level_Star_%d", i);
        return key;
    }

    bool isEmpty(const Settings& settings) const {
        bool empty = settings.getString("string", "none") == "none" && settings.getInt("float", -7) == -7;
        for (int i = 0; i < m_levelKeys && empty; ++i) empty = settings.getInt(levelKey(i), -1) == -1;
        return empty;
    }

    int m_levelKeys;
};

}  // namespace eng::test
