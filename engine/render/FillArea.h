#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/Types.h"
#include "engine/render/Vertex.h"

namespace eng {

// The area, in square pixels, of the part of the triangle (corners in pixels) that lies inside the box: what a
// draw of it fills, whichever way it winds.
double clippedTriangleArea(const Vec2& a, const Vec2& b, const Vec2& c, const Rect& box);

// The square pixels that indexed triangles fill inside `box`: their corners, in points, go through `projection` to
// clip space and through `viewport` to the target's pixels (both rectangles x, y, width, height). `corners` is
// scratch space, kept by the caller so that a call every draw allocates nothing.
double filledTriangleArea(const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount,
                          const Mat4& projection, const std::array<int, 4>& viewport, const std::array<int, 4>& box,
                          std::vector<Vec2>& corners);

}  // namespace eng
