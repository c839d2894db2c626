#pragma once

#include "engine/core/FadeTo.h"

namespace eng {

// Fades to fully opaque (255).
class FadeIn final : public FadeTo {
public:
    static FadeIn* create(float duration);
};

}  // namespace eng
