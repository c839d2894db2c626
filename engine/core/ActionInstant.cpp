/*
 * Applies update(1) on the first step after a start, whatever dt is.
 */
#include "engine/core/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    if (m_done) return;
    m_done = true;
    update(1.0f);
}

}  // namespace eng
