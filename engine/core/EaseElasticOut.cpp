/*
 * Pairs the action with easing::elasticOut, already 1.25 at t = 0.1.
 */
#include "engine/core/EaseElasticOut.h"

namespace eng {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action) {
    return eng::create<EaseElasticOut>(action, &easing::elasticOut, 1.0f);
}

}  // namespace eng
