/*
 * Passes -1 to Repeat, where a negative count selects endless mode.
 */
#include "engine/core/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return eng::create<RepeatForever>(action, -1);
}

}  // namespace eng
