#pragma once

namespace eng {

class Node;

// Passed to listener callbacks: the node of the listener being called, and a way to stop the event there.
class InputEvent final {
public:
    enum class Type { Touch, Keyboard };

    explicit InputEvent(Type type) : m_type(type) {}

    Type getType() const { return m_type; }
    // The node the current listener is attached to; nullptr for a fixed-priority listener.
    Node* getCurrentTarget() const { return m_currentTarget; }
    // No further listener gets this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    friend class EventDispatcher;

    Type m_type;
    Node* m_currentTarget = nullptr;
    bool m_stopped = false;
};

}  // namespace eng
