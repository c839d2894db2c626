/*
 * Measures how many square pixels indexed triangles fill inside a rectangle. Corners are first
 * mapped from points to target pixels, then the triangles are measured one by one and summed. A
 * triangle wholly inside the rectangle is measured directly; another is cut by the four sides in
 * turn, each cut working on what the last one left. Overlapping triangles count separately, so the
 * sum can exceed the rectangle's own area.
 */
#include "engine/render/FillArea.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {

namespace {

// A triangle cut by four half-planes has at most seven corners.
struct Polygon {
    // Cutting a convex polygon with one line adds at most one corner, so a triangle reaches 3 + 4
    // = 7 and clip() can append without checking the size.
    std::array<Vec2, 8> points;
    int count = 0;
};

// Keeps the part of the polygon where `inside` holds; `cross` gives the point where an edge crosses the line.
template <class Inside, class Cross>
Polygon clip(const Polygon& in, Inside inside, Cross cross) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vec2& from = in.points[i];
        const Vec2& to = in.points[(i + 1) % in.count];
        const bool fromIn = inside(from);
        const bool toIn = inside(to);
        if (fromIn) out.points[out.count++] = from;
        // An edge that changes sides adds its crossing point. With one of three corners outside,
        // two corners are kept and two crossings added, which makes four.
        if (fromIn != toIn) out.points[out.count++] = cross(from, to);
    }
    return out;
}

Vec2 atX(const Vec2& from, const Vec2& to, float x) {
    // The divisor is not zero: clip() asks for a crossing when one end is inside and the other
    // outside, so their x differ. From (0, 0) to (10, 20) at x = 5, t is 0.5 and y is 10.
    const float t = (x - from.x) / (to.x - from.x);
    return {x, from.y + (to.y - from.y) * t};
}

Vec2 atY(const Vec2& from, const Vec2& to, float y) {
    const float t = (y - from.y) / (to.y - from.y);
    return {from.x + (to.x - from.x) * t, y};
}

double area(const Polygon& polygon) {
    double twice = 0.0;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2& p = polygon.points[i];
        const Vec2& q = polygon.points[(i + 1) % polygon.count];
        // Doubles keep the small difference of two large products. For (0, 0), (4, 0), (0, 3) the
        // terms are 0, 12 and 0, so the area is 6.
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return std::abs(twice) * 0.5;
}

}  // namespace

double clippedTriangleArea(const Vec2& a, const Vec2& b, const Vec2& c, const Rect& box) {
    const float minX = box.getMinX();
    const float maxX = box.getMaxX();
    const float minY = box.getMinY();
    const float maxY = box.getMaxY();
    const bool allInside = std::min({a.x, b.x, c.x}) >= minX && std::max({a.x, b.x, c.x}) <= maxX &&
                           std::min({a.y, b.y, c.y}) >= minY && std::max({a.y, b.y, c.y}) <= maxY;
    if (allInside) {
        // The shoelace sum of area() for three corners, without building a polygon.
        const double twice = (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y) +
                             (static_cast<double>(b.x) * c.y - static_cast<double>(c.x) * b.y) +
                             (static_cast<double>(c.x) * a.y - static_cast<double>(a.x) * c.y);
        return std::abs(twice) * 0.5;
    }
    Polygon polygon;
    polygon.points[0] = a;
    polygon.points[1] = b;
    polygon.points[2] = c;
    polygon.count = 3;
    polygon = clip(
        polygon, [&](const Vec2& p) { return p.x >= minX; },
        [&](const Vec2& p, const Vec2& q) { return atX(p, q, minX); });
    polygon = clip(
        polygon, [&](const Vec2& p) { return p.x <= maxX; },
        [&](const Vec2& p, const Vec2& q) { return atX(p, q, maxX); });
    polygon = clip(
        polygon, [&](const Vec2& p) { return p.y >= minY; },
        [&](const Vec2& p, const Vec2& q) { return atY(p, q, minY); });
    polygon = clip(
        polygon, [&](const Vec2& p) { return p.y <= maxY; },
        [&](const Vec2& p, const Vec2& q) { return atY(p, q, maxY); });
    return polygon.count < 3 ? 0.0 : area(polygon);
}

double filledTriangleArea(const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount,
                          const Mat4& projection, const std::array<int, 4>& viewport, const std::array<int, 4>& box,
                          std::vector<Vec2>& corners) {
    const Rect inside(static_cast<float>(box[0]), static_cast<float>(box[1]), static_cast<float>(box[2]),
                      static_cast<float>(box[3]));
    const float halfWidth = 0.5f * static_cast<float>(viewport[2]);
    const float halfHeight = 0.5f * static_cast<float>(viewport[3]);
    const float left = static_cast<float>(viewport[0]);
    const float bottom = static_cast<float>(viewport[1]);
    // Each vertex once: a quad's two triangles share two of its corners.
    corners.resize(vertexCount);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec2 ndc = projection.transformPoint(Vec2(vertices[i].x, vertices[i].y));
        // Clip space -1..1 is stretched over the viewport: ndc.x = 0.5 with left 10 and width 200
        // gives 10 + 1.5 * 100 = 160.
        corners[i] = Vec2(left + (ndc.x + 1.0f) * halfWidth, bottom + (ndc.y + 1.0f) * halfHeight);
    }
    double filled = 0.0;
    // Adding 2 to i, not subtracting it from the unsigned count, keeps an indexCount of 0 or 1
    // from wrapping. One or two leftover indices are ignored, and indices must be below
    // vertexCount.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        filled += clippedTriangleArea(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]], inside);
    }
    return filled;
}

}  // namespace eng
