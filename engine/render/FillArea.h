#pragma once

#include "engine/core/Types.h"

namespace eng {

// The area, in square pixels, of the part of the triangle (corners in pixels) that lies inside the box: what a
// draw of it fills, whichever way it winds.
double clippedTriangleArea(const Vec2& a, const Vec2& b, const Vec2& c, const Rect& box);

}  // namespace eng
