#pragma once

#include "engine/core/Types.h"

namespace eng {

// A cubic curve from the start through two control points to the end, in points.
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

}  // namespace eng
