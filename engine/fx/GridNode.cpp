#include "engine/fx/GridNode.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace eng {

GridNode::GridNode() = default;
GridNode::~GridNode() = default;

GridNode* GridNode::create() {
    return eng::create<GridNode>(Rect(Vec2::ZERO, Director::kDesignSize));
}

GridNode* GridNode::create(const Rect& gridRect) {
    return eng::create<GridNode>(gridRect);
}

bool GridNode::init(const Rect& gridRect) {
    if (!Node::init()) {
        return false;
    }
    m_gridRect = gridRect;
    return true;
}

void GridNode::setGridRect(const Rect& gridRect) {
    if (gridRect == m_gridRect) {
        return;
    }
    m_gridRect = gridRect;
    if (m_grid) {
        prepareGrid(m_grid->getColumns(), m_grid->getRows());
    }
}

GridMesh& GridNode::prepareGrid(int columns, int rows) {
    if (!m_grid || m_grid->getColumns() != columns || m_grid->getRows() != rows || m_grid->getArea() != m_gridRect) {
        m_grid = std::make_unique<GridMesh>(columns, rows, m_gridRect);
    }
    return *m_grid;
}

void GridNode::ensureTarget() {
    const int width = std::max(1, static_cast<int>(std::ceil(m_gridRect.size.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(m_gridRect.size.height)));
    const Size size(static_cast<float>(width), static_cast<float>(height));
    if (!m_target || m_targetSize != size) {
        m_target = RenderTexture::create(width, height);
        m_targetSize = size;
    }
}

void GridNode::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!m_grid || !isVisible() || m_gridRect.size.width <= 0.0f || m_gridRect.size.height <= 0.0f) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    ensureTarget();
    if (!m_target) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    const uint32_t flags = processParentFlags(parentFlags) | kFlagTransformDirty;
    const Mat4 transform = parentTransform * getNodeToParentTransform();

    // The picture: this node's space shifted so the grid rectangle's corner lands on the target's first pixel.
    const Mat4 intoPicture = Mat4::createTranslation(-m_gridRect.origin.x, -m_gridRect.origin.y);
    m_target->setGlobalZOrder(getGlobalZOrder());
    m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    for (Node* child : getChildren()) {
        child->visit(renderer, intoPicture, flags);
    }
    m_target->end();
    addMesh(renderer, transform);
}

void GridNode::addMesh(Renderer& renderer, const Mat4& transform) {
    const auto& points = m_grid->getVertices();
    const auto& texCoords = m_grid->getTextureCoordinates();
    // The target may be a little larger than a fractional rectangle; sample only the part that was drawn.
    const float uScale = m_gridRect.size.width / m_targetSize.width;
    const float vScale = m_gridRect.size.height / m_targetSize.height;
    const uint8_t opacity = getDisplayedOpacity();

    m_vertices.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 world = transform.transformPoint(points[i]);
        Vertex& v = m_vertices[i];
        v.x = world.x;
        v.y = world.y;
        v.z = 0.0f;
        v.color = Color4B{opacity, opacity, opacity, opacity};
        // A render target's rows run from the bottom up, so v grows upwards as the mesh's does.
        v.u = texCoords[i].x * uScale;
        v.v = texCoords[i].y * vScale;
    }
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR);
    m_drawState = DrawState{m_target->getTexture(), GLProgramState::getOrCreateWithGLProgram(program),
                            BlendFunc::ALPHA_PREMULTIPLIED};
    const auto& indices = m_grid->getIndices();
    renderer.addTriangles(m_drawState, getGlobalZOrder(), m_vertices.data(), m_vertices.size(), indices.data(),
                          indices.size());
}

}  // namespace eng
