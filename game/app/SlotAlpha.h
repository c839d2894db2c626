#pragma once

#include <string>

// One step of showing or hiding a pony slot: the slot's full name and its new colour alpha (0 hidden, 1 shown).
struct SlotAlpha {
    std::string slot;
    float alpha = 0.0f;

    bool operator==(const SlotAlpha&) const = default;
};
