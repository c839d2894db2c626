#pragma once

#include <cstdint>

constexpr int kBubbleLevelCount = 130;
constexpr int kBubbleCatSlots = 13;

// Ball value of every cell of rows 0..39 for level n at [n - 1][row][column]; values 0..23.
extern const int32_t gLevelBallType[kBubbleLevelCount][40][10];
// Up to 13 (row, column) pairs of the balls that carry a cat, (-1, -1) for an empty slot.
extern const int32_t gLevelTargetCatPos[kBubbleLevelCount][kBubbleCatSlots][2];
// Levels whose completion unlocks the picture of a new character.
extern const int32_t characterUnlockLevel[3];
// For item k the level from which it is open.
extern const int32_t itemUnlockLevel[7];
