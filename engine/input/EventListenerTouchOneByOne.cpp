/*
 * Creates touch listeners, not swallowing at first, through the eng::create template.
 */
#include "engine/input/EventListenerTouchOneByOne.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return eng::create<EventListenerTouchOneByOne>();
}

}  // namespace eng
