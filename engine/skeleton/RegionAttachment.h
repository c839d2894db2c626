#pragma once

#include <array>

#include "engine/core/Types.h"
#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/Attachment.h"

namespace eng {

class Bone;

// A rectangular image placed in its bone's space. Corners are kept in the order bottom-left, top-left, top-right,
// bottom-right, as (x, y) pairs.
class RegionAttachment final : public Attachment {
public:
    // Placement in the bone's space: points (load scale applied), degrees counter-clockwise, colour 0..1.
    struct Placement {
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
        float width = 0;
        float height = 0;
        Color4F color{1, 1, 1, 1};
    };

    RegionAttachment(std::string name, const Placement& placement, const AtlasRegion& region);

    const Color4F& getColor() const { return m_placement.color; }
    int getPageIndex() const { return m_pageIndex; }
    // Texture coordinates of the four corners, in the corner order above.
    const std::array<float, 8>& getUVs() const { return m_uvs; }
    // Corners in the bone's space.
    const std::array<float, 8>& getOffsets() const { return m_offsets; }
    // Corners in skeleton space for the bone's current world transform.
    void computeWorldVertices(const Bone& bone, float* out) const;

private:
    Placement m_placement;
    int m_pageIndex;
    std::array<float, 8> m_offsets{};
    std::array<float, 8> m_uvs{};
};

}  // namespace eng
