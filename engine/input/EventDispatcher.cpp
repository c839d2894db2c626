/*
 * Keeps one list of listeners in the order of adding and, for a key or a touch that begins, sorts
 * a snapshot of it into calling order. A touch that some listener claims gets a record in
 * m_touches; its moves go to those claimers alone, and its end or cancel takes the record out
 * again. The list retains its listeners, and canHear is asked again before each callback, because
 * an earlier callback may have removed or disabled a listener. There is no lock, so all calls
 * belong on one thread.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <functional>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace eng {

// A touch that is down, with its claimers in the order they claimed. The strong references keep a
// listener that is removed mid-touch valid, so canHear can still ask it and skip it.
struct EventDispatcher::ActiveTouch {
    Touch touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
};

namespace {

// A null node passes: it marks a fixed-priority listener, since a removed one, whose node is null
// too, has already failed isRegistered.
bool canHear(const EventListener& listener) {
    if (!listener.isRegistered() || !listener.isEnabled()) return false;
    const Node* node = listener.getAssociatedNode();
    return node == nullptr || node->isRunning();
}

// Visit order of every node in the running tree: children behind their parent (negative z) first.
void numberInDrawOrder(const Node& node, std::unordered_map<const Node*, int64_t>& order, int64_t& next) {
    // The first loop stops at the first child with a z of 0 or more, so it counts on children
    // sorted by local z. With children at z -1 and 2, the first child gets 0, the parent 1 and the
    // second child 2. The recursion shares `next`, so a higher number means drawn later.
    const auto& children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(*children[i], order, next);
    order[&node] = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(*children[i], order, next);
}

}  // namespace

EventDispatcher::EventDispatcher() {
    // Listeners keep their node as a bare pointer; watching lets nodeDestroyed drop them along
    // with the node.
    Director::getInstance()->addNodeWatcher(this);
}

EventDispatcher::~EventDispatcher() {
    Director::getInstance()->removeNodeWatcher(this);
    removeAllEventListeners();
}

// ---- listeners

void EventDispatcher::addListener(EventListener* listener, Node* node, int priority) {
    if (listener == nullptr) return;
    // A listener has room for one node and one priority, so a second add would overwrite the
    // first. To attach it elsewhere, remove it first.
    if (listener->m_registered) {
        log("EventDispatcher: the listener is already added; ignored");
        return;
    }
    // The list holds raw pointers, so this reference is the list's own; unregister gives it back.
    listener->retain();
    listener->m_registered = true;
    listener->m_node = node;
    listener->m_fixedPriority = priority;
    listener->m_addedOrder = m_nextOrder++;
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) {
        log("EventDispatcher: a scene-graph listener needs a node; ignored");
        return;
    }
    addListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    addListener(listener, nullptr, priority);
}

void EventDispatcher::unregister(EventListener* listener) {
    // The fields are reset first, because release may destroy the listener. Callers take it out of
    // m_listeners beforehand, so no dangling pointer stays there.
    listener->m_registered = false;
    listener->m_node = nullptr;
    listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end()) return;
    m_listeners.erase(it);
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) return;
    std::vector<EventListener*> removed;
    // Stable, because listeners of equal priority are called in list order. The removed ones are
    // copied out and erased before the first release, which may destroy captured objects that call
    // back into the dispatcher.
    auto kept = std::stable_partition(m_listeners.begin(), m_listeners.end(),
                                      [node](const EventListener* l) { return l->m_node != node; });
    removed.assign(kept, m_listeners.end());
    m_listeners.erase(kept, m_listeners.end());
    for (EventListener* listener : removed) unregister(listener);
    if (recursive) {
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> removed;
    removed.swap(m_listeners);
    for (EventListener* listener : removed) unregister(listener);
}

void EventDispatcher::nodeDestroyed(Node* node) {
    removeEventListenersForTarget(node);
}

std::vector<RefPtr<EventListener>> EventDispatcher::orderedListeners(EventListener::Type type) const {
    std::vector<EventListener*> before;
    std::vector<EventListener*> attached;
    std::vector<EventListener*> after;
    for (EventListener* listener : m_listeners) {
        if (listener->m_type != type) continue;
        // The node decides the group; an attached listener's fixed priority plays no part.
        // Priorities 3, -1, 0 and -5 plus one node listener come out as -5, -1, the node listener,
        // 0, 3.
        if (listener->m_node != nullptr) {
            attached.push_back(listener);
        } else if (listener->m_fixedPriority < 0) {
            before.push_back(listener);
        } else {
            after.push_back(listener);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->m_fixedPriority < b->m_fixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    if (!attached.empty()) {
        std::unordered_map<const Node*, int64_t> drawOrder;
        int64_t next = 0;
        // Numbered afresh for each call, since the tree can change between events.
        if (const Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(*scene, drawOrder, next);
        auto place = [&drawOrder](const EventListener* l) {
            auto it = drawOrder.find(l->m_node);
            // -1 puts nodes outside the running scene behind those in it with the same global z.
            return it == drawOrder.end() ? int64_t{-1} : it->second;
        };
        std::stable_sort(attached.begin(), attached.end(), [&](const EventListener* a, const EventListener* b) {
            const float za = a->m_node->getGlobalZOrder();
            const float zb = b->m_node->getGlobalZOrder();
            if (za != zb) return za > zb;
            return place(a) > place(b);
        });
    }

    // Strong references let a dispatch walk this copy while callbacks change m_listeners.
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(before.size() + attached.size() + after.size());
    for (auto* group : {&before, &attached, &after}) ordered.insert(ordered.end(), group->begin(), group->end());
    return ordered;
}

// ---- touches

bool EventDispatcher::dispatchTouchBegan(int id, const Vec2& designPoint) {
    if (!m_enabled) return false;
    // The id can still be down if its end was dropped while the dispatcher was disabled. The old
    // touch is cancelled at its own last point, so its delta is zero.
    if (auto it = m_touches.find(id); it != m_touches.end()) {
        finishTouch(id, it->second->touch.getLocation(), true);
    }
    // The record enters m_touches only after the callbacks, so until then a nested call for this
    // id does not find it. Being on the heap, the Touch keeps its address when the record moves
    // into the table.
    auto active = std::make_unique<ActiveTouch>(ActiveTouch{Touch(id, designPoint), {}});
    InputEvent event(InputEvent::Type::Touch);
    for (const RefPtr<EventListener>& listener : orderedListeners(EventListener::Type::TouchOneByOne)) {
        // The snapshot holds one listener type, and each type value is set by a single final
        // class, so the downcast holds.
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!canHear(*touchListener) || !touchListener->onTouchBegan) continue;
        // Kept alive while game code runs: the callback may remove the node.
        RefPtr<Node> node(touchListener->getAssociatedNode());
        event.m_currentTarget = node.get();
        const bool claimed = touchListener->onTouchBegan(&active->touch, &event);
        // A listener that claims but was removed during its own callback is not recorded and
        // swallows nothing.
        if (claimed && touchListener->isRegistered()) {
            active->claimers.emplace_back(touchListener);
            // If A claims without swallowing and B claims and swallows, both get the moves, and C
            // behind them is never asked.
            if (touchListener->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
    const bool claimed = !active->claimers.empty();
    if (claimed) m_touches[id] = std::move(active);
    return claimed;
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& designPoint) {
    if (!m_enabled) return;
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    ActiveTouch& active = *it->second;
    // Updated before the claimers are asked, so getDelta covers one event even for a claimer that
    // missed the last one.
    active.touch.moveTo(designPoint);
    InputEvent event(InputEvent::Type::Touch);
    const auto claimers = active.claimers;
    for (const auto& listener : claimers) {
        if (!canHear(*listener) || !listener->onTouchMoved) continue;
        // Kept alive while game code runs: the callback may remove the node.
        RefPtr<Node> node(listener->getAssociatedNode());
        event.m_currentTarget = node.get();
        listener->onTouchMoved(&active.touch, &event);
        if (event.isStopped()) break;
    }
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& designPoint) {
    if (m_enabled) finishTouch(id, designPoint, false);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& designPoint) {
    if (m_enabled) finishTouch(id, designPoint, true);
}

void EventDispatcher::finishTouch(int id, const Vec2& designPoint, bool cancelled) {
    auto it = m_touches.find(id);
    if (it == m_touches.end()) return;
    // Out of the table first: a callback may start a new touch with the same id.
    std::unique_ptr<ActiveTouch> active = std::move(it->second);
    m_touches.erase(it);
    active->touch.moveTo(designPoint);
    InputEvent event(InputEvent::Type::Touch);
    for (const auto& listener : active->claimers) {
        if (!canHear(*listener)) continue;
        const auto& handler = cancelled && listener->onTouchCancelled ? listener->onTouchCancelled
                                                                      : listener->onTouchEnded;
        if (!handler) continue;
        // Kept alive while game code runs: the callback may remove the node.
        RefPtr<Node> node(listener->getAssociatedNode());
        event.m_currentTarget = node.get();
        handler(&active->touch, &event);
        if (event.isStopped()) break;
    }
}

// ---- keys

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    if (!m_enabled) return;
    InputEvent event(InputEvent::Type::Keyboard);
    // Keys have no claim: listeners hear the release in order until one stops the event.
    for (const RefPtr<EventListener>& listener : orderedListeners(EventListener::Type::Keyboard)) {
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
        if (!canHear(*keyListener) || !keyListener->onKeyReleased) continue;
        // Kept alive while game code runs: the callback may remove the node.
        RefPtr<Node> node(keyListener->getAssociatedNode());
        event.m_currentTarget = node.get();
        keyListener->onKeyReleased(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace eng
