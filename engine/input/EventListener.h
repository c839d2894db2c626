#pragma once

#include <cstdint>

#include "engine/core/Ref.h"

namespace eng {

class Node;

// A set of callbacks the event dispatcher calls. A listener is added to the dispatcher once, either attached to a
// node (asked in the node's front-to-back draw order, only while the node is running) or with a fixed priority.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return m_type; }
    // A disabled listener is skipped.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // Null for a fixed-priority listener and after removal.
    Node* getAssociatedNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }
    bool isRegistered() const { return m_registered; }

protected:
    explicit EventListener(Type type) : m_type(type) {}

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    uint64_t m_addedOrder = 0;
};

}  // namespace eng
