#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Pulls back a little before moving.
class EaseBackIn final : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
};

}  // namespace eng
