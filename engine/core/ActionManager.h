#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Steps the running actions of every node, owned by the director. A node's actions step in the order they were
// started; an action added during a frame first steps in the next frame; actions of a node that is not running
// wait (they start once it runs). A target is kept alive while its actions step.
class ActionManager final {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    void addAction(Action* action, Node* target);
    // Stops the action (its stop hook runs if it had started) and drops it.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // For a node's destructor: drops its actions without running their stop hooks.
    void forgetTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    // Called by the director at the start of each frame.
    void beginFrame();
    void update(float dt);
    // Called by the director after the action step (also while paused).
    void endFrame();

private:
    struct Entry {
        Action* action = nullptr;
        uint64_t addedInFrame = 0;
        bool started = false;
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Entry> entries;
        size_t live = 0;
    };

    Element* findElement(const Node* target);
    const Element* findElement(const Node* target) const;
    void dropEntry(size_t elementIndex, size_t entryIndex, bool callStop);
    void compact();

    std::vector<Element> m_elements;
    std::unordered_map<const Node*, size_t> m_index;
    // Actions dropped while update() steps them are released once it is done, so one that stops itself (or is
    // stopped by what it calls) lives until its step returns without each step taking a reference.
    std::vector<Action*> m_releaseAfterUpdate;
    uint64_t m_frame = 1;
    bool m_inFrame = false;
    bool m_updating = false;
    bool m_needsCompaction = false;
};

}  // namespace eng
