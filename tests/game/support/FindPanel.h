#pragma once

#include "engine/core/Node.h"
#include "game/app/setting_panel.h"

namespace game_test {

// The popup panel somewhere under `node`, the first in tree order, or null.
inline setting_panel* findPanel(eng::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    if (auto* panel = dynamic_cast<setting_panel*>(node)) {
        return panel;
    }
    for (eng::Node* child : node->getChildren()) {
        if (setting_panel* panel = findPanel(child)) {
            return panel;
        }
    }
    return nullptr;
}

}  // namespace game_test
