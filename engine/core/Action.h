#pragma once

#include "engine/core/Ref.h"

namespace eng {

class Node;

// Something that changes a node over time, stepped by the action manager once per frame.
// An action object runs on one node at a time.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action first steps on its target; overrides call the base.
    virtual void startWithTarget(Node* target);
    // Called when the action completes and when it is stopped early; overrides call the base.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t: 0 at the start, 1 at the end (an easing may go beyond either end).
    virtual void update(float t);
    virtual bool isDone() const;

    // Null once stopped.
    Node* getTarget() const { return m_target; }
    // The node the action was run on, even before it starts.
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;

private:
    friend class ActionManager;

    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

}  // namespace eng
