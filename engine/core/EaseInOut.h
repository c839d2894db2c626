#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Starts and ends slowly, with the power rate.
class EaseInOut final : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
};

}  // namespace eng
