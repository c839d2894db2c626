#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Pulls back first and overshoots at the end.
class EaseBackInOut final : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
};

}  // namespace eng
