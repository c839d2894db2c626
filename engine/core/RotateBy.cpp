/*
 * Reads the angle when the action starts and sets each step from it, so rounding does not build
 * up: from 30, a turn of 90 gives 75 at t = 0.5.
 */
#include "engine/core/RotateBy.h"

#include "engine/core/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degreesClockwise) {
    return eng::create<RotateBy>(duration, degreesClockwise);
}

bool RotateBy::init(float duration, float degreesClockwise) {
    m_turn = degreesClockwise;
    return ActionInterval::init(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target == nullptr) return;
    m_target->setRotation(m_start + m_turn * t);
}

}  // namespace eng
