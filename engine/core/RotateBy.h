#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Turns by an angle in degrees clockwise (negative turns anticlockwise).
class RotateBy final : public ActionInterval {
public:
    static RotateBy* create(float duration, float degreesClockwise);

    bool init(float duration, float degreesClockwise);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float m_turn = 0.0f;
    float m_start = 0.0f;
};

}  // namespace eng
