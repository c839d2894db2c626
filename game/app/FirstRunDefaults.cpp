/*
 * Decides whether the starting progress must be written and builds it as an ordered list. Keys may
 * occur twice: the numbered loop gives plain defaults, and later entries replace some of them when
 * the list is stored in order.
 */
#include "game/app/FirstRunDefaults.h"

namespace {

constexpr int kNumberedKeys = 20;
constexpr int kLookCategories = 10;
constexpr int kLookItems = 10;
// Items 1..3 of every make-up category and 1..2 of every dress-up category are open from the start.
constexpr int kOpenMakeupItems = 3;
constexpr int kOpenDressupItems = 2;

}  // namespace

bool firstRunProgressNeeded(const eng::Settings& store) {
    // The getter's fallback is true, so a missing key would pass for done without the contains
    // check.
    return !store.contains(kFirstRunDoneKey) || !store.getBool(kFirstRunDoneKey, true);
}

std::vector<FirstRunDefault> firstRunDefaults() {
    std::vector<FirstRunDefault> defaults;
    // The literal's type picks the variant's alternative and so the setter used: false is stored
    // as a bool, 0 as an int.
    for (int n = 1; n <= kNumberedKeys; ++n) {
        defaults.push_back({storedKey(kJigsawMaintainKey, n), n == 1 ? 1 : 0});
        defaults.push_back({storedKey(kMiniGameOpenKey, n), false});
        defaults.push_back({storedKey(kHiddenObjectMaintainKey, n), false});
        defaults.push_back({storedKey(kSpotTheDifferenceKey, n), 0});
        defaults.push_back({storedKey(kSpotTheDifferenceStarKey, n), 0});
        defaults.push_back({storedKey(kBubbleShooterStarKey, n), 0});
        defaults.push_back({storedKey(kBubbleShooterItemKey, n), 0});
        defaults.push_back({storedKey(kHouseOpenKey, n), false});
    }
    // Index 0 lies outside the loop's 1 to 20, so this adds a key rather than replacing one.
    defaults.push_back({storedKey(kBubbleShooterStarKey, 0), 1});
    defaults.push_back({kCurrentLevelKey, 1});
    // Must stay after the loop, which has already listed houses 1 and 15 as closed; the last write
    // wins.
    defaults.push_back({storedKey(kHouseOpenKey, 1), true});
    defaults.push_back({storedKey(kHouseOpenKey, 15), true});
    defaults.push_back({storedKey(kSpotTheDifferenceKey, 1), 1});
    defaults.push_back({kTotalCoinKey, 0});
    defaults.push_back({storedKey(kHiddenObjectMaintainKey, 1), true});
    for (int c = 1; c <= kLookCategories; ++c) {
        for (int i = 1; i <= kLookItems; ++i) {
            // Items 1 to 3 get true and 4 to 10 false, so 30 of the 100 make-up keys start open.
            defaults.push_back({storedKey(kMakeupToolUnlockKey, c, i), i <= kOpenMakeupItems, true});
        }
    }
    for (int c = 1; c <= kLookCategories; ++c) {
        for (int i = 1; i <= kLookItems; ++i) {
            defaults.push_back({storedKey(kDressupToolUnlockKey, c, i), i <= kOpenDressupItems, true});
        }
    }
    return defaults;
}
