#pragma once

#include <string_view>

#include "engine/storage/Settings.h"

// Stored numbers read back within the range the game writes them in. A store edited by hand or damaged can hold
// anything, up to the int limits, and the sums the game makes on a stored number must not overflow.

// Far more coins than a child collects in years; the total stops there.
inline constexpr int kMaxStoredCoins = 999'999'999;

// The int under `key` (`fallback` when it is missing), brought into first..last; one log line when it was outside.
int storedIntWithin(const eng::Settings& store, std::string_view key, int fallback, int first, int last);

// Adds `coins` to the stored "Total_Coin", kept within 0..kMaxStoredCoins, and returns the new total. Not flushed.
int addStoredCoins(eng::Settings& store, int coins);
