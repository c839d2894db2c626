#pragma once

#include <algorithm>

#include "game/app/Globals.h"

namespace game_test {

// The layout globals the launch derives from a 1024 x 768 window on every device: the wide-screen squeeze and the
// scale factors against a 650 x 480 screen, which scenes built without the launch would otherwise find at zero.
inline void useLaunchLayout() {
    isIphon5 = true;
    i5Width = 130.0f;
    winSize = {1024.0f, 768.0f};
    fScaleX = 1024.0f / 650.0f;
    fScaleY = 768.0f / 480.0f;
    fScaleN = std::min(fScaleX, fScaleY);
    fScaleRetina = 1.0f;
}

}  // namespace game_test
