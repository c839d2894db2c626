#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/NodeWatcher.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"

namespace eng {

class InputEvent;
class EventListenerTouchOneByOne;
class Node;
class Touch;

// Delivers touches and keys to listeners, owned by the director (Director::getEventDispatcher()).
//
// Order: fixed-priority listeners with a negative priority (lowest first), then listeners attached to nodes, the
// topmost node first (higher global z first, then later in draw order first), then fixed priorities of 0 and more
// (lowest first). Equal places keep the order of adding. Listeners of nodes that are not running are skipped.
// Listeners may be added and removed from inside a callback; an added one first hears the next event.
// Points are in design space; Director::convertWindowToDesign() turns window pixels into them.
class EventDispatcher final : public NodeWatcher {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    size_t getListenerCount() const { return m_listeners.size(); }

    // The global switch: while off, touch and key events are dropped.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // True when a listener claimed the touch. A began for an id that is still down cancels the old touch first.
    bool dispatchTouchBegan(int id, const Vec2& designPoint);
    void dispatchTouchMoved(int id, const Vec2& designPoint);
    void dispatchTouchEnded(int id, const Vec2& designPoint);
    void dispatchTouchCancelled(int id, const Vec2& designPoint);
    void dispatchKeyReleased(KeyCode key);

    void nodeDestroyed(Node* node) override;

private:
    struct ActiveTouch;

    void addListener(EventListener* listener, Node* node, int priority);
    void unregister(EventListener* listener);
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Type type) const;
    void finishTouch(int id, const Vec2& designPoint, bool cancelled);

    std::vector<EventListener*> m_listeners;
    std::unordered_map<int, std::unique_ptr<ActiveTouch>> m_touches;
    uint64_t m_nextOrder = 0;
    bool m_enabled = true;
};

}  // namespace eng
