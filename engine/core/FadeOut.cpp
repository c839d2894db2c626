/*
 * Builds a FadeTo whose end opacity is fixed at 0.
 */
#include "engine/core/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    return eng::create<FadeOut>(duration, uint8_t{0});
}

}  // namespace eng
