#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/storage/Settings.h"
#include "game/app/StoredKeys.h"

// The progress a new installation starts with: the stored keys of the first run, in the order they are written.
// Readers use the getter of the value's type (the bool getter for bool keys, the int getter for int keys).

// kFirstRunDoneKey is written last, so that a first run cut off early is done again whole on the next launch.

struct FirstRunDefault {
    std::string key;
    std::variant<bool, int> value;
    // The make-up and dress-up unlocks are read back and logged as "<key> -> 1" or "-> 0" after their write.
    bool logReadBack = false;
};

// Every first-run key but kFirstRunDoneKey, in writing order.
std::vector<FirstRunDefault> firstRunDefaults();

// Whether the first-run keys are still to be written: kFirstRunDoneKey is missing or reads as false. A done flag of
// a type that reads as no bool (a damaged store) still says that a first run happened, so progress is kept.
bool firstRunProgressNeeded(const eng::Settings& store);
