#include "engine/skeleton/MeshAttachment.h"

namespace eng {

MeshAttachment::MeshAttachment(std::string name, Vertices vertices, Shape shape, const Color4F& color,
                               const AtlasRegion& region)
    : VertexAttachment(std::move(name), AttachmentType::Mesh, std::move(vertices)),
      m_shape(std::move(shape)),
      m_color(color),
      m_pageIndex(region.pageIndex) {
    const float originalWidth = float(region.originalWidth > 0 ? region.originalWidth : region.width);
    const float originalHeight = float(region.originalHeight > 0 ? region.originalHeight : region.height);
    // Pixel of the packed part, counted from its top-left corner, for a point of the original picture.
    const float trimTop = originalHeight - float(region.offsetY + region.height);
    const float packedWidth = float(region.width);
    const float packedHeight = float(region.height);
    const float du = region.u2 - region.u;
    const float dv = region.v2 - region.v;
    m_uvs.resize(m_shape.regionUVs.size());
    for (size_t i = 0; i + 1 < m_uvs.size(); i += 2) {
        const float px = (m_shape.regionUVs[i] * originalWidth - float(region.offsetX)) / packedWidth;
        const float py = (m_shape.regionUVs[i + 1] * originalHeight - trimTop) / packedHeight;
        if (region.rotated) {
            // Turned counter-clockwise: the picture's x runs up the page and its y (down) runs left to right.
            m_uvs[i] = region.u + py * du;
            m_uvs[i + 1] = region.v + (1 - px) * dv;
        } else {
            m_uvs[i] = region.u + px * du;
            m_uvs[i + 1] = region.v + py * dv;
        }
    }
}

}  // namespace eng
