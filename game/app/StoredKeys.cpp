/*
 * Builds numbered key names and reads, changes and writes the stored coins and house flags. Coin
 * changes go through storedIntWithin(), so the arithmetic starts from a bounded total.
 */
#include "game/app/StoredKeys.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"

std::string storedKey(const char* pattern, int number) {
    char key[64];
    // A name longer than 63 characters is cut to fit the buffer.
    std::snprintf(key, sizeof key, pattern, number);
    return key;
}

std::string storedKey(const char* pattern, int first, int second) {
    char key[64];
    std::snprintf(key, sizeof key, pattern, first, second);
    return key;
}

int storedIntWithin(const eng::Settings& store, std::string_view key, int fallback, int first, int last) {
    const int value = store.getInt(key, fallback);
    if (value < first || value > last) {
        // The "%.*s" takes a length because a string_view need not end in a null.
        eng::log("settings: key \"%.*s\" holds %d, outside %d..%d; using %d", static_cast<int>(key.size()), key.data(),
                 value, first, last, std::clamp(value, first, last));
    }
    return std::clamp(value, first, last);
}

int addStoredCoins(eng::Settings& store, int coins) {
    const int held = storedIntWithin(store, kTotalCoinKey, 0, 0, kMaxStoredCoins);
    // Both terms are bounded first, so the sum is at most 1,999,999,998 and fits a 32-bit int.
    const int total = std::clamp(coins, -kMaxStoredCoins, kMaxStoredCoins) + held;
    store.setInt(kTotalCoinKey, std::clamp(total, 0, kMaxStoredCoins));
    return std::clamp(total, 0, kMaxStoredCoins);
}

bool spendStoredCoins(eng::Settings& store, int price) {
    const int held = storedIntWithin(store, kTotalCoinKey, 0, 0, kMaxStoredCoins);
    // A negative price is refused, as subtracting it would add coins.
    if (price < 0 || held < price) {
        return false;
    }
    store.setInt(kTotalCoinKey, held - price);
    return true;
}

bool isHouseOpen(const eng::Settings& store, int house) {
    return store.getBool(storedKey(kHouseOpenKey, house), false);
}

void openHouse(eng::Settings& store, int house) {
    store.setBool(storedKey(kHouseOpenKey, house), true);
}
