#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace eng {

class InputEvent;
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

    std::function<bool(Touch*, InputEvent*)> onTouchBegan;
    std::function<void(Touch*, InputEvent*)> onTouchMoved;
    std::function<void(Touch*, InputEvent*)> onTouchEnded;
    std::function<void(Touch*, InputEvent*)> onTouchCancelled;

private:
    bool m_swallowTouches = false;
};

}  // namespace eng
