#pragma once

namespace eng {

class Node;

// Told when a node is destroyed, so services holding plain node pointers (the event dispatcher) can drop them.
class NodeWatcher {
public:
    virtual ~NodeWatcher() = default;
    virtual void nodeDestroyed(Node* node) = 0;
};

}  // namespace eng
