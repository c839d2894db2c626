/*
 * Pairs the action with easing::backIn, about -0.088 at t = 0.5.
 */
#include "engine/core/EaseBackIn.h"

namespace eng {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return eng::create<EaseBackIn>(action, &easing::backIn, 1.0f);
}

}  // namespace eng
