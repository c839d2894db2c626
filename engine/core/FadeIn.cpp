/*
 * Builds a FadeTo whose end opacity is fixed at 255.
 */
#include "engine/core/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    return eng::create<FadeIn>(duration, uint8_t{255});
}

}  // namespace eng
