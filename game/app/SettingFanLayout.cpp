/*
 * Maps a layout code and a side offset to fixed points for the gear and its three fan buttons.
 * Left layouts subtract the offset and right ones add it: with offset 100, layout 0 puts the gear
 * at x -40 and button 1 at x 60.
 */
#include "game/app/SettingFanLayout.h"

bool isPanelLayout(int panelLayout) {
    return panelLayout >= 0 && panelLayout <= 4;
}

SettingFanPoints settingFanPoints(int panelLayout, float sideOffset) {
    const float left = -sideOffset;
    const float right = sideOffset;
    switch (panelLayout) {
        case 0:
            return {{60 + left, 698}, {{{160 + left, 698}, {260 + left, 698}, {360 + left, 698}}}};
        case 1:
            return {{60 + left, 720}, {{{60 + left, 635}, {60 + left, 550}, {60 + left, 465}}}};
        case 2:
            return {{950 + right, 700}, {{{950 + right, 590}, {950 + right, 480}, {950 + right, 370}}}};
        case 3:
            return {{960 + right, 725}, {{{860 + right, 725}, {760 + right, 725}, {660 + right, 725}}}};
        case 4:
            return {kParkedPoint, {{kParkedPoint, kParkedPoint, kParkedPoint}}};
        default:
            return {};
    }
}
