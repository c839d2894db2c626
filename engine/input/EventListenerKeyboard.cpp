/*
 * Creates keyboard listeners through eng::create, qualified because the member hides it.
 */
#include "engine/input/EventListenerKeyboard.h"

namespace eng {

EventListenerKeyboard* EventListenerKeyboard::create() {
    return eng::create<EventListenerKeyboard>();
}

}  // namespace eng
