#pragma once

#include "engine/core/Types.h"

namespace desktop {

// One input of a monkey gesture, then the frames to run before the next one.
struct MonkeyStep {
    enum class Kind { Press, Move, Release, Cancel, Back, Wait };

    Kind kind = Kind::Wait;
    int touchId = 0;
    eng::Vec2 point;  // design points
    int framesAfter = 1;
};

}  // namespace desktop
