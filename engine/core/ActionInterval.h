#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace eng {

// An action spread over a duration in seconds. It ends exactly on update(1).
// A new timed step derives from this, calls init(duration) from its own init, and overrides startWithTarget (to
// read the start state), update(t) and stop, each calling the base.
class ActionInterval : public FiniteTimeAction {
public:
    bool init(float durationSeconds);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    float getElapsed() const { return m_elapsed; }

private:
    float m_elapsed = 0.0f;
    bool m_done = false;
};

}  // namespace eng
