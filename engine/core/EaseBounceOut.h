#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Bounces at the end, like a dropped ball.
class EaseBounceOut final : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
};

}  // namespace eng
