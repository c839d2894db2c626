/*
 * The geometry functions that are not inline.
 */
#include "engine/core/Types.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Vec2::length() const {
    return std::sqrt(lengthSquared());
}

float Vec2::distance(const Vec2& o) const {
    return (*this - o).length();
}

bool Rect::containsPoint(const Vec2& p) const {
    // Tested first, because a zero-width rectangle would otherwise contain the points on its line.
    if (size.width <= 0.0f || size.height <= 0.0f) return false;
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

}  // namespace eng
