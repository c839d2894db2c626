/*
 * Forwards start, step, stop and completion to an inner action, scaling only the time step. One
 * reference to the inner action is held from init until destruction.
 */
#include "engine/core/Speed.h"

#include "engine/core/ActionInterval.h"

namespace eng {

Speed* Speed::create(ActionInterval* action, float speed) {
    return eng::create<Speed>(action, speed);
}

Speed::~Speed() {
    if (m_inner != nullptr) m_inner->release();
}

bool Speed::init(ActionInterval* action, float speed) {
    if (action == nullptr) return false;
    m_inner = action;
    m_inner->retain();
    m_speed = speed;
    return true;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop() {
    if (m_inner->getTarget() != nullptr) m_inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 2, a step of 0.1 s advances the inner action by 0.2 s.
    m_inner->step(dt * m_speed);
}

bool Speed::isDone() const {
    return m_inner->isDone();
}

}  // namespace eng
