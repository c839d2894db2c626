#pragma once

// The banner a level-complete popup slides in first when the level kind has just unlocked a mini-game (kinds 2, 4,
// 6, 8, 9, 10, 12 and 13); nullptr for every other kind.
const char* unlockBannerText(int levelKind);
