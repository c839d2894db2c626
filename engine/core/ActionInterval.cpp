/*
 * Turns accumulated frame time into progress and makes the last update exactly 1, even when a
 * frame overshoots the duration.
 */
#include "engine/core/ActionInterval.h"

#include <algorithm>

#include "engine/core/TimeEpsilon.h"

namespace eng {

bool ActionInterval::init(float durationSeconds) {
    setDuration(std::max(durationSeconds, 0.0f));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0f;
    m_done = false;
}

void ActionInterval::step(float dt) {
    if (m_done) return;
    m_elapsed += dt;
    const float duration = getDuration();
    // A zero duration finishes on the first step, which also avoids dividing by it; 0.5 of 2
    // seconds gives progress 0.25.
    const bool finished = duration <= 0.0f || m_elapsed + kTimeEpsilon >= duration;
    m_done = finished;
    update(finished ? 1.0f : std::max(m_elapsed / duration, 0.0f));
}

}  // namespace eng
