#pragma once

#include "engine/core/Repeat.h"

namespace eng {

// Repeats an action until it is stopped.
class RepeatForever final : public Repeat {
public:
    static RepeatForever* create(ActionInterval* action);
};

}  // namespace eng
