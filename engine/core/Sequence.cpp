/*
 * Turns the group's progress into seconds and walks m_current over the actions whose end has been
 * reached. Each action is started only when its turn comes, so it begins from the node as the
 * previous one left it.
 */
#include "engine/core/Sequence.h"

#include "engine/core/TimeEpsilon.h"

namespace eng {

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    keep(actions);
    float end = 0.0f;
    for (FiniteTimeAction* action : m_actions) {
        // Running sum: durations 1, 2 and 0.5 give ends 1, 3 and 3.5.
        end += action->getDuration();
        m_ends.push_back(end);
    }
    return ActionInterval::init(end);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t) {
    const float time = t * getDuration();
    while (m_target != nullptr && m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // At t = 1 all remaining actions are finished, whatever rounding left in time. A
        // zero-length action also ends here, before the division below.
        if (t >= 1.0f || time + kTimeEpsilon >= m_ends[m_current]) {
            action->update(1.0f);
            // The action may have stopped this sequence (and so itself) from a callback.
            if (m_target == nullptr) return;
            action->stop();
            m_currentStarted = false;
            ++m_current;
            continue;
        }
        const float start = m_ends[m_current] - action->getDuration();
        // With ends 1, 3 and 3.5, time 3.2 puts the third action at 0.2 / 0.5 = 0.4.
        action->update((time - start) / action->getDuration());
        return;
    }
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) {
        m_currentStarted = false;
        m_actions[m_current]->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
