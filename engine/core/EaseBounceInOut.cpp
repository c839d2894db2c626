/*
 * Pairs the action with easing::bounceInOut, about 0.117 at t = 0.25.
 */
#include "engine/core/EaseBounceInOut.h"

namespace eng {

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return eng::create<EaseBounceInOut>(action, &easing::bounceInOut, 1.0f);
}

}  // namespace eng
