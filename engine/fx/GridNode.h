#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/fx/GridMesh.h"
#include "engine/render/DrawState.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class RenderTexture;

// A node whose children are drawn into a picture of its grid rectangle, which is then shown on a mesh that a grid
// effect (Waves) bends. Without a grid (no effect has run on it yet) the children draw as usual.
// Children outside the grid rectangle are cut off while a grid is shown. Only the part of the picture the children
// cover (their boxes, which is where sprites draw) is cleared, drawn and shown, so a small picture in a large grid
// rectangle costs what it covers.
class GridNode final : public Node {
public:
    // The grid rectangle covers the design size.
    static GridNode* create();
    // In points of this node's space; may start left of or below its origin.
    static GridNode* create(const Rect& gridRect);

    void setGridRect(const Rect& gridRect);
    const Rect& getGridRect() const { return m_gridRect; }

    // A flat grid of columns x rows cells over the grid rectangle, made anew when the size or rectangle changed.
    GridMesh& prepareGrid(int columns, int rows);
    // Null until an effect has prepared one.
    GridMesh* getGrid() const { return m_grid.get(); }

    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    GridNode();
    ~GridNode() override;
    using Node::init;
    bool init(const Rect& gridRect);

private:
    void ensureTarget();
    void addMesh(Renderer& renderer, const Mat4& transform, const Rect& usedPt);
    // The children's boxes in the picture's points, padded by a pixel and kept inside it; empty when none shows.
    Rect usedArea(const Mat4& intoPicture) const;

    Rect m_gridRect;
    std::unique_ptr<GridMesh> m_grid;
    RefPtr<RenderTexture> m_target;
    Size m_targetSize;  // points
    Rect m_drawnArea;   // pixels of the picture the last frame drew, cleared again with the next
    DrawState m_drawState;
    std::vector<Vertex> m_vertices;
};

}  // namespace eng
