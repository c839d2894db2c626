/*
 * Pairs the action with easing::bounceIn, about 0.234 at t = 0.5.
 */
#include "engine/core/EaseBounceIn.h"

namespace eng {

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return eng::create<EaseBounceIn>(action, &easing::bounceIn, 1.0f);
}

}  // namespace eng
