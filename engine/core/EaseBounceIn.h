#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Bounces at the start.
class EaseBounceIn final : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
};

}  // namespace eng
