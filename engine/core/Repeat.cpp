/*
 * Plays one inner action again and again, restarting it on the target for each run. A counted
 * repeat is driven through update() by its share of the total duration; an endless one bypasses
 * that in step() and keeps its own clock. Both paths end a run through finishRun(), and must
 * return at once when it reports false.
 */
#include "engine/core/Repeat.h"

#include <algorithm>

#include "engine/core/TimeEpsilon.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, int times) {
    return eng::create<Repeat>(action, times);
}

Repeat::~Repeat() {
    if (m_inner != nullptr) m_inner->release();
}

bool Repeat::init(FiniteTimeAction* action, int times) {
    if (action == nullptr) return false;
    // Retained here and released in the destructor, so the inner action outlives the pool's
    // reference.
    m_inner = action;
    m_inner->retain();
    m_forever = times < 0;
    m_times = m_forever ? 0u : static_cast<unsigned>(times);
    return ActionInterval::init(m_forever ? action->getDuration()
                                          : action->getDuration() * static_cast<float>(m_times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerStarted = false;
    m_runElapsed = 0.0f;
}

void Repeat::startRun() {
    if (m_innerStarted) return;
    m_inner->startWithTarget(m_target);
    m_innerStarted = true;
}

bool Repeat::finishRun() {
    startRun();
    // This last update can stop the whole repeat, for instance by removing the node, hence the
    // target check before the run is counted.
    m_inner->update(1.0f);
    if (m_target == nullptr) return false;
    m_innerStarted = false;
    m_inner->stop();
    ++m_completed;
    return true;
}

void Repeat::step(float dt) {
    if (!m_forever) {
        ActionInterval::step(dt);
        return;
    }
    if (m_target == nullptr) return;
    const float duration = m_inner->getDuration();
    if (duration <= 0.0f) {
        // An instant action repeated for ever runs once a frame.
        finishRun();
        return;
    }
    m_runElapsed += dt;
    // One long frame may finish several runs: with a duration of 0.5 and 1.2 elapsed, two runs end
    // and 0.2 carries over into the third.
    while (m_runElapsed + kTimeEpsilon >= duration) {
        if (!finishRun()) return;
        m_runElapsed -= duration;
    }
    startRun();
    // The tolerance can end a run slightly early and leave the remainder just below zero, so it is
    // clamped.
    m_inner->update(std::max(m_runElapsed, 0.0f) / duration);
}

void Repeat::update(float t) {
    if (m_forever) return;
    const float duration = m_inner->getDuration();
    const float time = t * getDuration();
    while (m_target != nullptr && m_completed < m_times) {
        const float runEnd = duration * static_cast<float>(m_completed + 1);
        // For 3 runs of 2 seconds, t = 0.5 gives time 3: run one ends at 2, then run two, ending
        // at 4, is updated with (3 - 2) / 2 = 0.5. At t = 1 all remaining runs are finished
        // whatever the rounding.
        if (t >= 1.0f || time + kTimeEpsilon >= runEnd) {
            if (!finishRun()) return;
            continue;
        }
        startRun();
        m_inner->update((time - (runEnd - duration)) / duration);
        return;
    }
}

void Repeat::stop() {
    if (m_innerStarted) {
        m_innerStarted = false;
        m_inner->stop();
    }
    ActionInterval::stop();
}

bool Repeat::isDone() const {
    return !m_forever && ActionInterval::isDone();
}

}  // namespace eng
