#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Overshoots a little, then settles.
class EaseBackOut final : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
};

}  // namespace eng
