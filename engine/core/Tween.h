#pragma once

namespace eng {

// Blends from a to b; exactly a at t = 0 and exactly b at t = 1.
inline float tween(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}

}  // namespace eng
