/*
 * Pairs the action with easing::inOut; rate 2 maps 0.25 to 0.125.
 */
#include "engine/core/EaseInOut.h"

namespace eng {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return eng::create<EaseInOut>(action, &easing::inOut, rate);
}

}  // namespace eng
