#pragma once

#include "engine/core/Action.h"

namespace eng {

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    void setDuration(float seconds) { m_duration = seconds; }

private:
    float m_duration = 0.0f;
};

}  // namespace eng
