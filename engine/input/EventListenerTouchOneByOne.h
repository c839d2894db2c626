#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace eng {

class Event;
class Touch;

// Takes one touch at a time. onTouchBegan returns whether the listener claims the touch; only a claiming listener
// gets moved and ended (or cancelled) for it. A swallowing listener that claims keeps the touch from the listeners
// behind it. Without onTouchCancelled a cancel arrives as onTouchEnded.
class EventListenerTouchOneByOne final : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    bool init() { return true; }

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool m_swallowTouches = false;
};

}  // namespace eng
