/*
 * Reads stored numbers into a given range and adds to the coin total within its limits.
 */
#include "game/app/StoredNumbers.h"

#include <algorithm>

#include "engine/core/Log.h"

int storedIntWithin(const eng::Settings& store, std::string_view key, int fallback, int first, int last) {
    const int value = store.getInt(key, fallback);
    if (value < first || value > last) {
        eng::log("settings: key \"%.*s\" holds %d, outside %d..%d; using %d", static_cast<int>(key.size()), key.data(),
                 value, first, last, std::clamp(value, first, last));
    }
    return std::clamp(value, first, last);
}

int addStoredCoins(eng::Settings& store, int coins) {
    const int held = storedIntWithin(store, "Total_Coin", 0, 0, kMaxStoredCoins);
    const int total = std::clamp(coins, -kMaxStoredCoins, kMaxStoredCoins) + held;
    // The total stops at both ends: 50 held and -80 added stores 0, while 999,999,990 held and 20
    // added stores 999,999,999.
    store.setInt("Total_Coin", std::clamp(total, 0, kMaxStoredCoins));
    return std::clamp(total, 0, kMaxStoredCoins);
}
