#pragma once

#include "engine/core/Node.h"

namespace eng {

// Clips its children to a rectangle of its own space (points, origin at its bottom-left corner). Under rotation the
// clip is the axis-aligned box around the rotated rectangle, since the GL scissor is axis-aligned.
class ClippingRectangleNode final : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& clippingRegion);

    void setClippingRegion(const Rect& region) { m_region = region; }
    const Rect& getClippingRegion() const { return m_region; }
    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }

    // The clipping region in world points, as the renderer will clip.
    Rect getWorldClippingRegion(const Mat4& nodeToWorld) const;

    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    using Node::init;
    bool init(const Rect& clippingRegion);

private:
    Rect m_region;
    bool m_enabled = true;
};

}  // namespace eng
