#pragma once

#include "engine/core/FiniteTimeAction.h"

namespace eng {

// An action that happens at once: its first step applies update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    bool init() { return true; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

private:
    bool m_done = false;
};

}  // namespace eng
