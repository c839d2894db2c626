/*
 * Pairs the action with easing::backOut, about 1.088 at t = 0.5.
 */
#include "engine/core/EaseBackOut.h"

namespace eng {

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return eng::create<EaseBackOut>(action, &easing::backOut, 1.0f);
}

}  // namespace eng
