#pragma once

#include <functional>

#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace eng {

class InputEvent;

// Gets key-released events (the back key: KeyCode::Back).
class EventListenerKeyboard final : public EventListener {
public:
    static EventListenerKeyboard* create();

    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    bool init() { return true; }

    std::function<void(KeyCode, InputEvent*)> onKeyReleased;
};

}  // namespace eng
