#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs a ProgressTimer's percentage from where it is to a target 0..100, ending exactly on it.
class ProgressTo final : public ActionInterval {
public:
    static ProgressTo* create(float durationSeconds, float percentage);

    bool init(float durationSeconds, float percentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_from = 0.0f;
    float m_to = 0.0f;
};

}  // namespace eng
