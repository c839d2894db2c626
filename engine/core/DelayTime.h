#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Waits; used inside a Sequence.
class DelayTime final : public ActionInterval {
public:
    static DelayTime* create(float seconds);
};

}  // namespace eng
