#pragma once

#include <vector>

#include "engine/core/ActionGroup.h"

namespace eng {

// Runs actions together; it lasts as long as the longest.
class Spawn final : public ActionGroup<Spawn> {
public:
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    std::vector<bool> m_running;
};

}  // namespace eng
