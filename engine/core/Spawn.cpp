/*
 * Starts its actions together and gives each its own progress from the shared clock. m_running
 * marks those not yet stopped, so an action that ends early is finished once while longer ones go
 * on.
 */
#include "engine/core/Spawn.h"

#include <algorithm>

#include "engine/core/TimeEpsilon.h"

namespace eng {

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    keep(actions);
    float longest = 0.0f;
    for (FiniteTimeAction* action : m_actions) longest = std::max(longest, action->getDuration());
    m_running.assign(m_actions.size(), false);
    return ActionInterval::init(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i]->startWithTarget(target);
        m_running[i] = true;
    }
}

void Spawn::update(float t) {
    const float time = t * getDuration();
    // The target is checked again each round, because an action may stop the whole group.
    for (size_t i = 0; i < m_actions.size() && m_target != nullptr; ++i) {
        if (!m_running[i]) continue;
        FiniteTimeAction* action = m_actions[i];
        const float duration = action->getDuration();
        // In a 2 s group at t = 0.5, a 1 s action finishes and the 2 s one gets 0.5.
        if (t >= 1.0f || time + kTimeEpsilon >= duration) {
            action->update(1.0f);
            if (m_target == nullptr) return;
            m_running[i] = false;
            action->stop();
        } else {
            action->update(time / duration);
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_running[i]) continue;
        // Cleared before the call, so a nested stop skips this action.
        m_running[i] = false;
        m_actions[i]->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
