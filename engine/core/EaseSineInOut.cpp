/*
 * Pairs the action with easing::sineInOut, about 0.146 at t = 0.25.
 */
#include "engine/core/EaseSineInOut.h"

namespace eng {

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return eng::create<EaseSineInOut>(action, &easing::sineInOut, 1.0f);
}

}  // namespace eng
