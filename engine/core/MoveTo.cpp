/*
 * Measures the MoveBy offset at the start of the action, as init does not know the node's
 * position.
 */
#include "engine/core/MoveTo.h"

#include "engine/core/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return eng::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    m_end = position;
    return MoveBy::init(duration, Vec2::ZERO);
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    setDelta(m_end - target->getPosition());
}

Vec2 MoveTo::positionAt(float t) const {
    // Start plus delta could miss m_end by rounding.
    return t >= 1.0f ? m_end : MoveBy::positionAt(t);
}

}  // namespace eng
