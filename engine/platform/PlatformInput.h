#pragma once

#include "engine/core/Types.h"

namespace eng {

// One thing the device tells the game, already in the game's terms: touches in design points, the back key, the
// app going out of sight or coming back, and a request to quit.
struct PlatformInput {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Back,
        EnterBackground,
        EnterForeground,
        Quit
    };

    Kind kind = Kind::Back;
    int touchId = 0;  // the mouse is 0, fingers count from 1
    Vec2 point;       // design points
};

}  // namespace eng
