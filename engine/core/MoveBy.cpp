/*
 * Moves a node along positionAt while keeping track of what others did to its position between
 * steps.
 */
#include "engine/core/MoveBy.h"

#include "engine/core/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return eng::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Vec2& delta) {
    m_delta = delta;
    return ActionInterval::init(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_previous = m_start;
    m_othersOffset = Vec2::ZERO;
}

Vec2 MoveBy::positionAt(float t) const {
    return m_start + m_delta * t;
}

void MoveBy::update(float t) {
    if (m_target == nullptr) return;
    // If the last step left x at 10 and it is now 13, 3 joins the offset and stays in later steps.
    m_othersOffset += m_target->getPosition() - m_previous;
    const Vec2 next = positionAt(t) + m_othersOffset;
    m_target->setPosition(next);
    m_previous = next;
}

}  // namespace eng
