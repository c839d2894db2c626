#pragma once

#include <array>

#include "game/app/PanelPoint.h"

// Where a popup panel puts its settings gear and where the three fan buttons fly to, by the panel layout code the
// activity writes into how_open before it builds its panel:
//   0 top left, row to the right     1 top left, column downwards
//   2 top right, column downwards    3 top right, row to the left     4 no fan (everything parked)
// The side offset (i5Width) pushes the fan beyond the design edges, where the squeezed activity layer still shows it
// near the screen corners.
struct SettingFanPoints {
    PanelPoint gear;
    // Fan buttons 1 (menu), 2 (sound) and 3 (more games).
    std::array<PanelPoint, 3> fan;
};

inline constexpr int kFanMenuButton = 0;
inline constexpr int kFanSoundButton = 1;
inline constexpr int kFanMoreGamesButton = 2;

bool isPanelLayout(int panelLayout);

// A code outside 0..4 leaves every point at (0, 0).
SettingFanPoints settingFanPoints(int panelLayout, float sideOffset);
