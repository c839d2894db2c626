/*
 * Pairs the action with easing::in; rate 2 maps 0.5 to 0.25.
 */
#include "engine/core/EaseIn.h"

namespace eng {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return eng::create<EaseIn>(action, &easing::in, rate);
}

}  // namespace eng
