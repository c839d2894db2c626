/*
 * Adds a parabola per hop to MoveBy's straight path, through the positionAt hook that
 * MoveBy::update calls.
 */
#include "engine/core/JumpBy.h"

#include <algorithm>
#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return eng::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    m_height = height;
    m_jumps = std::max(jumps, 0);
    return MoveBy::init(duration, delta);
}

Vec2 JumpBy::positionAt(float t) const {
    const Vec2 straight = MoveBy::positionAt(t);
    if (t <= 0.0f || t >= 1.0f) return straight;
    const float hop = std::fmod(t * static_cast<float>(m_jumps), 1.0f);
    // The factor is 0 at both ends of a hop and 1 halfway: with 2 jumps, t = 0.25 gives hop 0.5
    // and the full height.
    return {straight.x, straight.y + m_height * 4.0f * hop * (1.0f - hop)};
}

}  // namespace eng
