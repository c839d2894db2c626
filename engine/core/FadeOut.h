#pragma once

#include "engine/core/FadeTo.h"

namespace eng {

// Fades to fully transparent (0).
class FadeOut final : public FadeTo {
public:
    static FadeOut* create(float duration);
};

}  // namespace eng
