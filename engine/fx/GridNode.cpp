#include "engine/fx/GridNode.h"

#include "engine/core/Director.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Rect unionOf(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.getMinX(), b.getMinX());
    const float y0 = std::min(a.getMinY(), b.getMinY());
    return {x0, y0, std::max(a.getMaxX(), b.getMaxX()) - x0, std::max(a.getMaxY(), b.getMaxY()) - y0};
}

// Adds the boxes of the node's shown subtree, taken on by `transform` (from the node's parent); `any` tells whether
// one had an area.
void addSubtreeBox(const Node& node, const Mat4& transform, Rect& box, bool& any) {
    if (!node.isVisible()) {
        return;
    }
    const Mat4 toParent = transform * node.getNodeToParentTransform();
    const Size size = node.getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        const Rect own = toParent.transformRect(Rect(Vec2::ZERO, size));
        if (own.size.width > 0.0f && own.size.height > 0.0f) {
            box = any ? unionOf(box, own) : own;
            any = true;
        }
    }
    for (const Node* child : node.getChildren()) {
        addSubtreeBox(*child, toParent, box, any);
    }
}

bool isEmpty(const Rect& r) {
    return r.size.width <= 0.0f || r.size.height <= 0.0f;
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && outer.getMinY() <= inner.getMinY() &&
           outer.getMaxX() >= inner.getMaxX() && outer.getMaxY() >= inner.getMaxY();
}

}  // namespace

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
    const Rect used = usedArea(intoPicture);
    const float scale = contentScaleFactor();
    const Rect usedPx(used.origin.x * scale, used.origin.y * scale, used.size.width * scale, used.size.height * scale);
    m_target->setGlobalZOrder(getGlobalZOrder());
    // What the last frame drew outside this frame's area is cleared on its own, so nothing of it shows.
    if (!isEmpty(m_drawnArea) && !contains(usedPx, m_drawnArea)) {
        m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f, m_drawnArea);
        m_target->end();
    }
    m_drawnArea = usedPx;
    if (!isEmpty(usedPx)) {
        m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f, usedPx);
        for (Node* child : getChildren()) {
            child->visit(renderer, intoPicture, flags);
        }
        m_target->end();
    }
    if (!isEmpty(used)) {
        addMesh(renderer, transform, used);
    }
}

Rect GridNode::usedArea(const Mat4& intoPicture) const {
    Rect box;
    bool any = false;
    for (const Node* child : getChildren()) {
        addSubtreeBox(*child, intoPicture, box, any);
    }
    if (!any) {
        return Rect();
    }
    // A pixel more on each side, so linear filtering at the edges samples cleared pixels.
    const float pad = 1.0f / contentScaleFactor();
    const float x0 = std::max(0.0f, std::floor(box.getMinX() - pad));
    const float y0 = std::max(0.0f, std::floor(box.getMinY() - pad));
    const float x1 = std::min(m_targetSize.width, std::ceil(box.getMaxX() + pad));
    const float y1 = std::min(m_targetSize.height, std::ceil(box.getMaxY() + pad));
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

void GridNode::addMesh(Renderer& renderer, const Mat4& transform, const Rect& usedPt) {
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
    // A picture point moves no further than the farthest vertex of the mesh, so what the used area shows lies in
    // it grown by that much; the rest of the mesh shows cleared pixels and is left out.
    float reach = 0.0f;
    const auto& original = m_grid->getOriginalVertices();
    for (size_t i = 0; i < points.size(); ++i) {
        reach = std::max({reach, std::abs(points[i].x - original[i].x), std::abs(points[i].y - original[i].y)});
    }
    const Rect shown(m_gridRect.origin.x + usedPt.origin.x - reach, m_gridRect.origin.y + usedPt.origin.y - reach,
                     usedPt.size.width + 2.0f * reach, usedPt.size.height + 2.0f * reach);
    renderer.pushClip(transform.transformRect(shown), getGlobalZOrder());
    renderer.addTriangles(m_drawState, getGlobalZOrder(), m_vertices.data(), m_vertices.size(), indices.data(),
                          indices.size());
    renderer.popClip();
}

}  // namespace eng
