/*
 * Runs actions on nodes, keeping one element per target and a map from the target to its index in
 * m_elements. A frame goes beginFrame, update, endFrame. Removing an action only blanks its entry
 * and lowers the live count, so indices stay valid until compact() rebuilds the list and the map.
 * The manager holds one reference to an action from addAction until dropEntry, and drops made
 * during update postpone the release to the end of the walk.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::findElement(const Node* target) {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_elements[it->second];
}

const ActionManager::Element* ActionManager::findElement(const Node* target) const {
    auto it = m_index.find(target);
    return it == m_index.end() ? nullptr : &m_elements[it->second];
}

void ActionManager::addAction(Action* action, Node* target) {
    if (action == nullptr || target == nullptr) return;
    // A set m_originalTarget marks the action as in use; dropEntry clears it, after which the same
    // object can be run again.
    if (action->m_originalTarget != nullptr) {
        log("ActionManager: an action object runs on one node at a time; ignored");
        return;
    }
    Element* element = findElement(target);
    if (element == nullptr) {
        m_index[target] = m_elements.size();
        m_elements.push_back({target, {}, 0});
        element = &m_elements.back();
    }
    action->retain();
    action->m_originalTarget = target;
    // An action added during frame 7 is stamped 7, so update passes over it until frame 8. One
    // added outside a frame is stamped 0 and need not wait.
    element->entries.push_back({action, m_inFrame ? m_frame : 0, false});
    ++element->live;
}

// Dropping an entry twice is harmless, as the second call finds a null action. stop() runs only if
// the caller asks for it and the action has started and still has a target.
void ActionManager::dropEntry(size_t elementIndex, size_t entryIndex, bool callStop) {
    Entry& entry = m_elements[elementIndex].entries[entryIndex];
    Action* action = entry.action;
    if (action == nullptr) return;
    const bool started = entry.started;
    entry.action = nullptr;
    --m_elements[elementIndex].live;
    m_needsCompaction = true;
    action->m_originalTarget = nullptr;
    // The stop hook may run game code that adds or removes actions: the entry is already gone.
    if (callStop && started && action->getTarget() != nullptr) action->stop();
    // An action may remove itself from inside its own step, and update still uses the pointer
    // afterwards, so the reference is kept until the walk ends.
    if (m_updating) {
        m_releaseAfterUpdate.push_back(action);
    } else {
        action->release();
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr || action->m_originalTarget == nullptr) return;
    auto it = m_index.find(action->m_originalTarget);
    if (it == m_index.end()) return;
    const size_t elementIndex = it->second;
    const auto& entries = m_elements[elementIndex].entries;
    for (size_t j = 0; j < entries.size(); ++j) {
        if (entries[j].action == action) {
            dropEntry(elementIndex, j, true);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = m_index.find(target);
    if (it == m_index.end()) return;
    const size_t elementIndex = it->second;
    const auto& entries = m_elements[elementIndex].entries;
    for (size_t j = 0; j < entries.size(); ++j) {
        if (entries[j].action != nullptr && entries[j].action->getTag() == tag) {
            dropEntry(elementIndex, j, true);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = m_index.find(target);
    if (it == m_index.end()) return;
    const size_t elementIndex = it->second;
    // The size is read again on each pass, so actions that a stop hook adds to this target are
    // dropped too.
    for (size_t j = 0; j < m_elements[elementIndex].entries.size(); ++j) dropEntry(elementIndex, j, true);
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < m_elements.size(); ++i) {
        for (size_t j = 0; j < m_elements[i].entries.size(); ++j) dropEntry(i, j, true);
    }
    compact();
}

// Drops the target's actions without calling stop(), so no hook reaches the node. The map entry
// goes first, so a later addAction for the same address gets a new element; the old one has no
// live actions and is left for compact().
void ActionManager::forgetTarget(Node* target) {
    auto it = m_index.find(target);
    if (it == m_index.end()) return;
    const size_t elementIndex = it->second;
    m_index.erase(it);
    for (size_t j = 0; j < m_elements[elementIndex].entries.size(); ++j) dropEntry(elementIndex, j, false);
    m_elements[elementIndex].target = nullptr;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = findElement(target);
    if (element == nullptr) return nullptr;
    for (const Entry& entry : element->entries) {
        if (entry.action != nullptr && entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = findElement(target);
    return element == nullptr ? 0 : element->live;
}

void ActionManager::beginFrame() {
    ++m_frame;
    m_inFrame = true;
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Elements appended during the walk lie beyond this count and wait for a later update.
    const size_t elementCount = m_elements.size();
    for (size_t i = 0; i < elementCount; ++i) {
        if (m_elements[i].live == 0) continue;
        Node* target = m_elements[i].target;
        // Holds the node through the loop, because a step may drop the last other reference and
        // isRunning() is asked again afterwards.
        RefPtr<Node> keepAlive(target);
        // Actions may add to this list while it is walked; entries are only appended, never moved.
        const size_t entryCount = m_elements[i].entries.size();
        for (size_t j = 0; j < entryCount && target->isRunning(); ++j) {
            Entry& entry = m_elements[i].entries[j];
            Action* action = entry.action;
            if (action == nullptr || entry.addedInFrame == m_frame) continue;
            if (!entry.started) {
                // Set before the start hook, so that an action removed from within that hook still
                // gets its stop().
                entry.started = true;
                action->startWithTarget(target);
            }
            action->step(dt);
            // Looked up afresh because the step may have grown the vectors and left `entry`
            // dangling. A changed slot means the action was already dropped.
            if (m_elements[i].entries[j].action == action && action->isDone()) dropEntry(i, j, true);
        }
    }
    m_updating = false;
    // Anything these releases drop in turn is released at once.
    for (Action* action : m_releaseAfterUpdate) action->release();
    m_releaseAfterUpdate.clear();
}

void ActionManager::endFrame() {
    m_inFrame = false;
    if (m_needsCompaction) compact();
}

// Keeps elements with live actions in their order and erases their blank entries. Positions shift,
// so the map is rebuilt: with live counts 2, 0 and 1, the third element moves from index 2 to 1.
void ActionManager::compact() {
    m_needsCompaction = false;
    std::vector<Element> kept;
    kept.reserve(m_elements.size());
    for (Element& element : m_elements) {
        if (element.live == 0) continue;
        auto& entries = element.entries;
        entries.erase(
            std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.action == nullptr; }),
            entries.end());
        kept.push_back(std::move(element));
    }
    m_elements = std::move(kept);
    m_index.clear();
    for (size_t i = 0; i < m_elements.size(); ++i) m_index[m_elements[i].target] = i;
}

}  // namespace eng
