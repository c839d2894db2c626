#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ActionGroup.h"

namespace eng {

// Runs actions one after the other; each ends exactly on its target before the next starts.
class Sequence final : public ActionGroup<Sequence> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    // Where each action ends, in seconds from the start.
    std::vector<float> m_ends;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace eng
