#include "game/app/FirstRunDefaults.h"

#include <cstdio>

namespace {

constexpr int kNumberedKeys = 20;
constexpr int kLookCategories = 10;
constexpr int kLookItems = 10;
// Items 1..3 of every make-up category and 1..2 of every dress-up category are open from the start.
constexpr int kOpenMakeupItems = 3;
constexpr int kOpenDressupItems = 2;

template <class... Numbers>
std::string keyOf(const char* pattern, Numbers... numbers) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, numbers...);
    return key;
}

}  // namespace

bool firstRunProgressNeeded(const eng::Settings& store) {
    return !store.contains(kFirstRunDoneKey) || !store.getBool(kFirstRunDoneKey, true);
}

std::vector<FirstRunDefault> firstRunDefaults() {
    std::vector<FirstRunDefault> defaults;
    for (int n = 1; n <= kNumberedKeys; ++n) {
        defaults.push_back({keyOf("Jigsaw_Maintain_%d", n), n == 1 ? 1 : 0});
        defaults.push_back({keyOf("Minigame_Open_%d", n), false});
        defaults.push_back({keyOf("Hidden_Object_Maintain_%d", n), false});
        defaults.push_back({keyOf("Spot_the_difference_%d", n), 0});
        defaults.push_back({keyOf("Spot_the_difference_Star_%d", n), 0});
        defaults.push_back({keyOf("Bubble_Shooter_Star_%d", n), 0});
        defaults.push_back({keyOf("Bubble_Shooter_Item_%d", n), 0});
        defaults.push_back({keyOf("Main_Level_Open_%d", n), false});
    }
    defaults.push_back({keyOf("Bubble_Shooter_Star_%d", 0), 1});
    defaults.push_back({"current_level", 1});
    defaults.push_back({keyOf("Main_Level_Open_%d", 1), true});
    defaults.push_back({keyOf("Main_Level_Open_%d", 15), true});
    defaults.push_back({keyOf("Spot_the_difference_%d", 1), 1});
    defaults.push_back({"Total_Coin", 0});
    defaults.push_back({keyOf("Hidden_Object_Maintain_%d", 1), true});
    for (int c = 1; c <= kLookCategories; ++c) {
        for (int i = 1; i <= kLookItems; ++i) {
            defaults.push_back({keyOf("MakeupTool_Unlock_%d_%d", c, i), i <= kOpenMakeupItems, true});
        }
    }
    for (int c = 1; c <= kLookCategories; ++c) {
        for (int i = 1; i <= kLookItems; ++i) {
            defaults.push_back({keyOf("DressupTool_Unlock_%d_%d", c, i), i <= kOpenDressupItems, true});
        }
    }
    return defaults;
}
