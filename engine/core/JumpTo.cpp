/*
 * Turns an end position into a JumpBy offset once the start position is known.
 */
#include "engine/core/JumpTo.h"

#include "engine/core/Node.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return eng::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    m_end = position;
    return JumpBy::init(duration, Vec2::ZERO, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Replaces the zero offset from init; each start measures it afresh.
    setDelta(m_end - target->getPosition());
}

Vec2 JumpTo::positionAt(float t) const {
    // Start plus delta could miss m_end by rounding.
    return t >= 1.0f ? m_end : JumpBy::positionAt(t);
}

}  // namespace eng
