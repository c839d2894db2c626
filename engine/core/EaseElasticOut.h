#pragma once

#include "engine/core/ActionEase.h"

namespace eng {

// Springs past the end and wobbles back to it.
class EaseElasticOut final : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action);
};

}  // namespace eng
