#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Starts slowly: progress to the power of rate.
class EaseIn final : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
};

}  // namespace eng
