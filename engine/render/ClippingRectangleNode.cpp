#include "engine/render/ClippingRectangleNode.h"

#include <algorithm>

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
    const Vec2 corners[4] = {
        nodeToWorld.transformPoint(Vec2(m_region.getMinX(), m_region.getMinY())),
        nodeToWorld.transformPoint(Vec2(m_region.getMaxX(), m_region.getMinY())),
        nodeToWorld.transformPoint(Vec2(m_region.getMinX(), m_region.getMaxY())),
        nodeToWorld.transformPoint(Vec2(m_region.getMaxX(), m_region.getMaxY())),
    };
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

void ClippingRectangleNode::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) {
        return;
    }
    if (!m_enabled) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    renderer.pushClip(getWorldClippingRegion(parentTransform * getNodeToParentTransform()), getGlobalZOrder());
    Node::visit(renderer, parentTransform, parentFlags);
    renderer.popClip();
}

}  // namespace eng
