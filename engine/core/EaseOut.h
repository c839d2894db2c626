#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Ends slowly: progress to the power of 1 / rate.
class EaseOut final : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
};

}  // namespace eng
