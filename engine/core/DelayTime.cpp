/*
 * Builds a plain interval that adds nothing beyond its duration.
 */
#include "engine/core/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float seconds) {
    return eng::create<DelayTime>(seconds);
}

}  // namespace eng
