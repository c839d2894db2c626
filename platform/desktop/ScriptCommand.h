#pragma once

#include <string>

namespace desktop {

// One line of a play-through script. Positions are design points (1024 x 768, origin bottom left).
struct ScriptCommand {
    enum class Kind { Wait, Tap, Press, Move, Release, Back, Shot, Quit };

    Kind kind = Kind::Wait;
    float seconds = 0.0f;  // Wait
    float x = 0.0f;        // Tap, Press, Move, Release
    float y = 0.0f;
    std::string file;  // Shot: the PNG to write
    int line = 0;      // where it stands in the script, from 1
};

}  // namespace desktop
