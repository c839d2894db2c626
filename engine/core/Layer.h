#pragma once

#include "engine/core/Node.h"

namespace eng {

// A full-screen group: content size is the design size; the position names the bottom-left corner, while
// scaling and rotation turn about the anchor ((0.5, 0.5) by default, e.g. (0.5, 1.0) to squeeze towards the top).
class Layer : public Node {
public:
    static Layer* create();

    Layer();
};

}  // namespace eng
