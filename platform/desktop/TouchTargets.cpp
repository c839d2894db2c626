/*
 * Walks the node tree depth first and gives each shown node of some size the upright box it covers
 * on the screen. A parent's box comes before those of its children, and boxes may overlap.
 */
#include "platform/desktop/TouchTargets.h"

#include <algorithm>
#include <array>

#include "engine/core/Node.h"

namespace desktop {

namespace {

// A node covering more of the screen than this is a backdrop or a layer, not something to aim at.
constexpr float kBackdropShare = 0.8f;

// A hidden node ends the walk for everything below it. A node without size, off the screen or too
// large is only left out itself; its children are still visited.
void collect(const eng::Node& node, eng::Size screen, std::vector<eng::Rect>& targets) {
    if (!node.isVisible()) {
        return;
    }
    const eng::Size size = node.getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        // All four corners are needed, since a turned or mirrored node can have its extremes at
        // any of them.
        const std::array<eng::Vec2, 4> corners = {
            node.convertToWorldSpace({0.0f, 0.0f}), node.convertToWorldSpace({size.width, 0.0f}),
            node.convertToWorldSpace({0.0f, size.height}), node.convertToWorldSpace({size.width, size.height})};
        float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const eng::Vec2& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        minX = std::max(minX, 0.0f);
        minY = std::max(minY, 0.0f);
        maxX = std::min(maxX, screen.width);
        maxY = std::min(maxY, screen.height);
        const float width = maxX - minX;
        const float height = maxY - minY;
        // A box off the screen has a negative side after clipping; both sides are tested because
        // two negatives would multiply to a positive area. On 1024 x 768 the limit is about
        // 629146: a box of 1024 x 600 stays, one of 1024 x 700 goes.
        if (width > 0.0f && height > 0.0f && width * height < kBackdropShare * screen.width * screen.height) {
            targets.emplace_back(minX, minY, width, height);
        }
    }
    for (const eng::Node* child : node.getChildren()) {
        collect(*child, screen, targets);
    }
}

}  // namespace

std::vector<eng::Rect> collectTouchTargets(const eng::Node& root, eng::Size screen) {
    std::vector<eng::Rect> targets;
    collect(root, screen, targets);
    return targets;
}

}  // namespace desktop
