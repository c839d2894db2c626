/*
 * Pairs the action with easing::backInOut, about -0.1 at t = 0.25.
 */
#include "engine/core/EaseBackInOut.h"

namespace eng {

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return eng::create<EaseBackInOut>(action, &easing::backInOut, 1.0f);
}

}  // namespace eng
