#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/AtlasRegion.h"
#include "engine/skeleton/VertexAttachment.h"

namespace eng {

// An image drawn as triangles over deformable vertices.
class MeshAttachment final : public VertexAttachment {
public:
    struct Shape {
        std::vector<float> regionUVs;  // per vertex, 0..1 across the original picture, v down
        std::vector<uint16_t> triangles;
    };

    MeshAttachment(std::string name, Vertices vertices, Shape shape, const Color4F& color, const AtlasRegion& region);

    const Shape& getShape() const { return m_shape; }
    const Color4F& getColor() const { return m_color; }
    int getPageIndex() const { return m_pageIndex; }
    // Per vertex texture coordinates in the page.
    const std::vector<float>& getUVs() const { return m_uvs; }
    const std::vector<uint16_t>& getTriangles() const { return m_shape.triangles; }

private:
    Shape m_shape;
    Color4F m_color;
    int m_pageIndex;
    std::vector<float> m_uvs;
};

}  // namespace eng
