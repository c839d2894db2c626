#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs a ProgressTimer's percentage from one value to another (0..100), ending exactly on the second.
class ProgressFromTo final : public ActionInterval {
public:
    static ProgressFromTo* create(float durationSeconds, float fromPercentage, float toPercentage);

    bool init(float durationSeconds, float fromPercentage, float toPercentage);
    void update(float t) override;

private:
    float m_from = 0.0f;
    float m_to = 0.0f;
};

}  // namespace eng
