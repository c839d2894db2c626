#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Starts and ends gently along a sine.
class EaseSineInOut final : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
};

}  // namespace eng
