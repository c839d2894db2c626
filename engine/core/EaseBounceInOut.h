#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Bounces at both ends.
class EaseBounceInOut final : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
};

}  // namespace eng
