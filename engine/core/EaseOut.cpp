/*
 * Pairs the action with easing::out; rate 2 maps 0.25 to 0.5.
 */
#include "engine/core/EaseOut.h"

namespace eng {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return eng::create<EaseOut>(action, &easing::out, rate);
}

}  // namespace eng
