#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Turns to an angle in degrees clockwise, the shorter way round, ending exactly on that angle.
class RotateTo final : public ActionInterval {
public:
    static RotateTo* create(float duration, float degreesClockwise);

    bool init(float duration, float degreesClockwise);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_end = 0.0f;
    float m_start = 0.0f;
    float m_turn = 0.0f;
};

}  // namespace eng
