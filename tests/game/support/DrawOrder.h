#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace game_test {

// Every node under `root` (itself included) that a frame would draw, in the order it draws them: a node's children of
// negative z before it, the rest after it, each in child order. An invisible node takes its subtree away; so does a
// node of opacity 0 that passes its opacity on to its children.
inline void appendInDrawOrder(eng::Node* node, std::vector<eng::Node*>& out) {
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    if (node->getOpacity() == 0 && node->isCascadeOpacityEnabled()) {
        return;
    }
    const std::vector<eng::Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        appendInDrawOrder(children[i], out);
    }
    out.push_back(node);
    for (; i < children.size(); ++i) {
        appendInDrawOrder(children[i], out);
    }
}

inline std::vector<eng::Node*> nodesInDrawOrder(eng::Node* root) {
    std::vector<eng::Node*> out;
    appendInDrawOrder(root, out);
    return out;
}

// True when `node` is `ancestor` or lies under it.
inline bool isUnder(const eng::Node* node, const eng::Node* ancestor) {
    for (const eng::Node* at = node; at != nullptr; at = at->getParent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace game_test
