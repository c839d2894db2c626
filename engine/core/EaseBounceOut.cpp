/*
 * Pairs the action with easing::bounceOut, about 0.766 at t = 0.5.
 */
#include "engine/core/EaseBounceOut.h"

namespace eng {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return eng::create<EaseBounceOut>(action, &easing::bounceOut, 1.0f);
}

}  // namespace eng
