/*
 * Fixes the signed turn when the action starts, then interpolates from the starting angle.
 */
#include "engine/core/RotateTo.h"

#include <cmath>

#include "engine/core/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degreesClockwise) {
    return eng::create<RotateTo>(duration, degreesClockwise);
}

bool RotateTo::init(float duration, float degreesClockwise) {
    m_end = degreesClockwise;
    return ActionInterval::init(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
    // From 350 to 10 the remainder is -340, which becomes +20; a turn of exactly 180 keeps its
    // sign.
    float turn = std::fmod(m_end - m_start, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    if (turn < -180.0f) turn += 360.0f;
    m_turn = turn;
}

void RotateTo::update(float t) {
    if (m_target == nullptr) return;
    // The interpolation above would end on 370; the last step sets 10 itself.
    m_target->setRotation(t >= 1.0f ? m_end : m_start + m_turn * t);
}

}  // namespace eng
