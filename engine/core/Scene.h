#pragma once

#include "engine/core/Node.h"

namespace eng {

// The root of a tree the director runs. Content size is the design size; the position names the bottom-left
// corner, while scaling and rotation turn about the anchor (0.5, 0.5).
class Scene : public Node {
public:
    static Scene* create();

    Scene();

    // A transition scene manages the scenes it shows: the director neither exits the scene it replaces nor enters
    // the scene that replaces it (the transition has already done so).
    virtual bool isTransition() const { return false; }
    // Whether the director may replace this running scene by `next` now. A running transition accepts only the
    // scene it hands over to, so that one scene change is in flight at a time.
    virtual bool acceptsReplacementBy(const Scene* /*next*/) const { return true; }
};

}  // namespace eng
