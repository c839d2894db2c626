#pragma once

#include <vector>

#include "engine/core/Types.h"

namespace eng {
class Node;
}

namespace desktop {

// What a child would aim at on the screen: the world boxes (design points, clipped to the screen) of every shown
// node with a size of its own, leaving out the backdrops that fill most of the screen.
std::vector<eng::Rect> collectTouchTargets(const eng::Node& root, eng::Size screen);

}  // namespace desktop
