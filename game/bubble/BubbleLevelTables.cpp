/*
 * Defines the constant tables that hold each level's layout, cat positions and unlock levels.
 */
#include "game/bubble/BubbleLevelTables.h"

const int32_t gLevelBallType[kBubbleLevelCount][40][10] = {};
const int32_t gLevelTargetCatPos[kBubbleLevelCount][kBubbleCatSlots][2] = {};
const int32_t characterUnlockLevel[3] = {5, 15, 30};
const int32_t itemUnlockLevel[7] = {3, 5, 8, 12, 14, 17, 20};
