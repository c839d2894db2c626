/*
 * Turns a placed, possibly trimmed image into four corner offsets and matching texture coordinates
 * once, in the constructor, so a later call only has to run the corners through the bone's current
 * world transform. Offsets and texture coordinates share one corner order, which is what pairs
 * them.
 */
#include "engine/skeleton/RegionAttachment.h"

#include <cmath>
#include <numbers>

#include "engine/skeleton/Bone.h"

namespace eng {

RegionAttachment::RegionAttachment(std::string name, const Placement& placement, const AtlasRegion& region)
    : Attachment(std::move(name), AttachmentType::Region), m_placement(placement), m_pageIndex(region.pageIndex) {
    // The packed image may be a trimmed part of the original picture; only that part is drawn, at its place
    // inside the full-size rectangle.
    const float originalWidth = float(region.originalWidth > 0 ? region.originalWidth : region.width);
    const float originalHeight = float(region.originalHeight > 0 ? region.originalHeight : region.height);
    // Points per original pixel. A width of 100 for a 200 pixel original gives 0.5, so offsetX 20
    // and a packed width of 100 put left at -50 + 10 = -40 and right at -50 + 60 = 10, before
    // scaling.
    const float unitX = placement.width / originalWidth;
    const float unitY = placement.height / originalHeight;
    const float left = (-placement.width / 2 + float(region.offsetX) * unitX) * placement.scaleX;
    const float right = (-placement.width / 2 + float(region.offsetX + region.width) * unitX) * placement.scaleX;
    const float bottom = (-placement.height / 2 + float(region.offsetY) * unitY) * placement.scaleY;
    const float top = (-placement.height / 2 + float(region.offsetY + region.height) * unitY) * placement.scaleY;

    const float radians = placement.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
    // Scale is already in the corners, so the order is scale, rotate, move: at 90 degrees the
    // corner (1, 0) becomes (0, 1) before x and y are added.
    for (int i = 0; i < 8; i += 2) {
        m_offsets[size_t(i)] = placement.x + corners[i] * cosine - corners[i + 1] * sine;
        m_offsets[size_t(i + 1)] = placement.y + corners[i] * sine + corners[i + 1] * cosine;
    }

    if (region.rotated) {
        // Turned counter-clockwise in the page: the picture's bottom-left corner sits at the area's bottom-right.
        m_uvs = {region.u2, region.v2, region.u, region.v2, region.u, region.v, region.u2, region.v};
    } else {
        m_uvs = {region.u, region.v2, region.u, region.v, region.u2, region.v, region.u2, region.v2};
    }
}

// `out` needs room for 8 floats.
void RegionAttachment::computeWorldVertices(const Bone& bone, float* out) const {
    for (size_t i = 0; i < 8; i += 2) {
        const float x = m_offsets[i];
        const float y = m_offsets[i + 1];
        out[i] = bone.getA() * x + bone.getB() * y + bone.getWorldX();
        out[i + 1] = bone.getC() * x + bone.getD() * y + bone.getWorldY();
    }
}

}  // namespace eng
