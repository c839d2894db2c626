/*
 * Default hooks: start and stop set and clear the target, nothing more.
 */
#include "engine/core/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    m_target = target;
}

void Action::stop() {
    m_target = nullptr;
}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

}  // namespace eng
