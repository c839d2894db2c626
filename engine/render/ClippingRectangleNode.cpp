/*
 * Limits the drawing of a subtree to a rectangle by pushing a clip on the renderer before the
 * normal Node visit and popping it afterwards. An invisible node draws nothing, and a disabled
 * clip leaves the plain visit.
 */
#include "engine/render/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace eng {

ClippingRectangleNode* ClippingRectangleNode::create() {
    return eng::create<ClippingRectangleNode>();
}

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    return eng::create<ClippingRectangleNode>(clippingRegion);
}

bool ClippingRectangleNode::init(const Rect& clippingRegion) {
    if (!Node::init()) {
        return false;
    }
    m_region = clippingRegion;
    return true;
}

Rect ClippingRectangleNode::getWorldClippingRegion(const Mat4& nodeToWorld) const {
    return nodeToWorld.transformRect(m_region);
}

void ClippingRectangleNode::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) {
        return;
    }
    if (!m_enabled) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The region is in this node's own space, so its own transform is applied as well as the
    // parent's.
    renderer.pushClip(getWorldClippingRegion(parentTransform * getNodeToParentTransform()), getGlobalZOrder());
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.popClip();
}

}  // namespace eng
