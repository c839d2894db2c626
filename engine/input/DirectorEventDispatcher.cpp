// Director::getEventDispatcher lives with the dispatcher so that engine_core never links against engine_input.
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace eng {

EventDispatcher* Director::getEventDispatcher() {
    if (!m_eventDispatcher) m_eventDispatcher = std::make_shared<EventDispatcher>();
    return m_eventDispatcher.get();
}

}  // namespace eng
