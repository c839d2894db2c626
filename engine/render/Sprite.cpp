/*
 * Turns a rectangle of a texture into a four-vertex quad and submits it to the renderer. Texture,
 * rectangle, rotation, trimming and flips are stored first, and updateQuad then rebuilds the local
 * quad from them, so a setter that changes one of these has to end there. File names are looked up
 * among the loaded sprite frames before the texture cache is asked. On drawing, the local corners
 * are transformed and kept until the quad or the visit transform changes, and a tinted copy of the
 * quad goes to the renderer.
 */
#include "engine/render/Sprite.h"

#include <utility>

#include "engine/render/ContentScale.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

Rect wholeTexture(const Texture2D* texture) {
    return Rect(Vec2::ZERO, texture->getContentSizeInPixels());
}

}  // namespace

Sprite* Sprite::create() {
    return eng::create<Sprite>();
}

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        // The result is not checked: if no texture comes of it, the caller still gets a sprite,
        // which stays empty until a texture is set.
        sprite->initWithFile(fileName);
    }
    return sprite;
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rectPx) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        // The frame cache is not asked here, because rectPx is measured in the file's own image
        // and would select something else on a shared page.
        sprite->initWithTexture(TextureCache::getInstance()->addImage(fileName), rectPx, false);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->initWithTexture(texture);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectPx, bool rotated) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->initWithTexture(texture, rectPx, rotated);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (sprite != nullptr) {
        sprite->initWithSpriteFrame(frame);
    }
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(frameName)) {
        return createWithSpriteFrame(frame);
    }
    // This goes through initWithFile, so the name is then tried as an image file.
    return create(frameName);
}

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

bool Sprite::init() {
    if (!ShadedNode::init()) {
        return false;
    }
    // With no texture yet, this only clears the quad and marks the world corners stale. The
    // initWith methods do not call init().
    updateQuad();
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return false;
    }
    return initWithTexture(texture, wholeTexture(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectPx, bool rotated) {
    if (texture == nullptr) {
        return false;
    }
    // The texture has to be in place before the rectangle is set, since updateQuad divides by its
    // pixel size and leaves the quad empty without one.
    m_texture = texture;
    setTextureRect(rectPx, rotated, rectPx.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    // A loaded sheet's frame shows the same picture from a shared page, so sprites of one sheet draw together.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(fileName)) {
        return initWithSpriteFrame(frame);
    }
    return initWithTexture(TextureCache::getInstance()->addImage(fileName));
}

void Sprite::setTexture(const std::string& fileName) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(fileName)) {
        setSpriteFrame(frame);
        return;
    }
    setTexture(TextureCache::getInstance()->addImage(fileName));
}

// Null is ignored, so the current picture stays. Otherwise the rectangle goes back to the whole
// texture and any rotation or trimming of an earlier frame is dropped; flips are kept.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return;
    }
    m_texture = texture;
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rectPx) {
    setTextureRect(rectPx, false, rectPx.size);
}

// The rectangle is given at its size as shown, even when rotated. The content size comes from the
// untrimmed size: 60x40 pixels at a content scale of 2 give 30x20 points, whatever the size of
// rectPx.
void Sprite::setTextureRect(const Rect& rectPx, bool rotated, const Size& untrimmedSizePx) {
    m_rect = rectPx;
    m_rectRotated = rotated;
    m_untrimmedSize = untrimmedSizePx;
    // No offset is passed in, so one left by an earlier frame must be cleared; the rectangle then
    // sits centred in the untrimmed size.
    m_frameOffset = Vec2::ZERO;
    setContentSize(untrimmedSizePx / contentScaleFactor());
    updateQuad();
}

// Copies the frame's values and keeps a reference to its texture, not to the frame. Later changes
// to the frame therefore don't reach the sprite until it is set again, and SpriteFrameCache has to
// look at the page's reference count to notice that a sprite shows it.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    m_texture = frame->getTexture();
    m_rect = frame->getRect();
    m_rectRotated = frame->isRotated();
    m_untrimmedSize = frame->getOriginalSize();
    m_frameOffset = frame->getOffset();
    setContentSize(m_untrimmedSize / contentScaleFactor());
    updateQuad();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    // An unknown name gives null, which the other overload ignores, so the sprite keeps its
    // current picture.
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!m_texture) {
        return nullptr;
    }
    // Flips belong to the sprite and are not part of the frame.
    return SpriteFrame::createWithTexture(m_texture.get(), m_rect, m_rectRotated, m_frameOffset, m_untrimmedSize);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares values rather than frame pointers, so a frame made by getSpriteFrame also matches.
    // Offset and original size are not compared.
    return frame != nullptr && frame->getTexture() == m_texture.get() && frame->getRect() == m_rect &&
           frame->isRotated() == m_rectRotated;
}

void Sprite::setFlippedX(bool flipped) {
    if (m_flippedX != flipped) {
        m_flippedX = flipped;
        updateQuad();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (m_flippedY != flipped) {
        m_flippedY = flipped;
        updateQuad();
    }
}

// Rebuilds positions and texture coordinates from the stored fields each time. Flips are therefore
// applied once to fresh coordinates and never pile up over repeated calls.
void Sprite::updateQuad() {
    // Set before the early return, because the visit transform's version does not change when only
    // the quad does; draw would otherwise reuse the old corners.
    m_worldCornersStale = true;
    m_quad = Quad{};
    if (!m_texture) {
        return;
    }
    const float scale = contentScaleFactor();
    // The trimmed rectangle sits in the untrimmed one at its offset from the centre (y up).
    const float left = ((m_untrimmedSize.width - m_rect.size.width) * 0.5f + m_frameOffset.x) / scale;
    // For example, a 60x40 rectangle in a 100x80 original with offset (10,-5) and scale 2 gets
    // left = (20+10)/2 = 15 and bottom = (20-5)/2 = 7.5, so right is 45 and top 27.5.
    const float bottom = ((m_untrimmedSize.height - m_rect.size.height) * 0.5f + m_frameOffset.y) / scale;
    const float right = left + m_rect.size.width / scale;
    const float top = bottom + m_rect.size.height / scale;
    m_quad.topLeft.x = left;
    m_quad.topLeft.y = top;
    m_quad.bottomLeft.x = left;
    m_quad.bottomLeft.y = bottom;
    m_quad.topRight.x = right;
    m_quad.topRight.y = top;
    m_quad.bottomRight.x = right;
    m_quad.bottomRight.y = bottom;

    const float wide = static_cast<float>(m_texture->getPixelsWide());
    const float high = static_cast<float>(m_texture->getPixelsHigh());
    const float u0 = m_rect.origin.x / wide;
    // Texture rows run downwards, so v0 belongs to the upper edge of the page area although y
    // grows upwards in the quad.
    const float v0 = m_rect.origin.y / high;
    auto setUv = [](Vertex& vertex, float u, float v) {
        vertex.u = u;
        vertex.v = v;
    };
    if (m_rectRotated) {
        // The frame lies turned 90 degrees clockwise in the page: its top edge is the page area's right edge.
        const float u1 = u0 + m_rect.size.height / wide;
        // Width and height swap roles: a 30x10 frame at the origin of a 100x100 page covers 10
        // across and 30 down, so u1 = 0.1 and v1 = 0.3. Going right along the shown top edge then
        // means going down the page, from (0.1,0) to (0.1,0.3).
        const float v1 = v0 + m_rect.size.width / high;
        setUv(m_quad.topLeft, u1, v0);
        setUv(m_quad.topRight, u1, v1);
        setUv(m_quad.bottomLeft, u0, v0);
        setUv(m_quad.bottomRight, u0, v1);
    } else {
        const float u1 = u0 + m_rect.size.width / wide;
        const float v1 = v0 + m_rect.size.height / high;
        setUv(m_quad.topLeft, u0, v0);
        setUv(m_quad.topRight, u1, v0);
        setUv(m_quad.bottomLeft, u0, v1);
        setUv(m_quad.bottomRight, u1, v1);
    }
    auto swapUv = [](Vertex& a, Vertex& b) {
        std::swap(a.u, b.u);
        std::swap(a.v, b.v);
    };
    // Whole (u,v) pairs are exchanged between corners, so this works for rotated frames too, where
    // the shown horizontal runs along v. Positions don't move, and both flips together turn the
    // image by 180 degrees.
    if (m_flippedX) {
        swapUv(m_quad.topLeft, m_quad.topRight);
        swapUv(m_quad.bottomLeft, m_quad.bottomRight);
    }
    if (m_flippedY) {
        swapUv(m_quad.topLeft, m_quad.bottomLeft);
        swapUv(m_quad.topRight, m_quad.bottomRight);
    }
}

namespace {

// With premultiplied colours, or a source weighed by its alpha, a transparent quad adds nothing under a blend that
// keeps or adds to what is there.
bool addsNothingWhenTransparent(const BlendFunc& blend, bool premultiplied) {
    const bool sourceVanishes = blend.src == BlendFactor::SrcAlpha || (blend.src == BlendFactor::One && premultiplied);
    // At alpha 0 both of these factors are 1, so the destination survives unchanged. A factor such
    // as Zero would erase it, so a transparent quad still has to be drawn then.
    const bool keepsDestination = blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha;
    return sourceVanishes && keepsDestination;
}

}  // namespace

// Leaves early when nothing would show, refreshes the cached world corners if needed, then submits
// a tinted copy of the quad.
void Sprite::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    if (!m_texture) {
        return;
    }
    const uint8_t opacity = getDisplayedOpacity();
    // A shader of its own may draw whatever the vertex colour says.
    if (opacity == 0 && getGLProgram() == GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR) &&
        addsNothingWhenTransparent(getBlendFunc(), m_texture->hasPremultipliedAlpha())) {
        return;
    }
    // The corners are reusable only while the quad is unchanged, the matrix is the node's visit
    // transform and its version is the one they were computed for.
    if (m_worldCornersStale || !isVisitTransform(transform) || m_worldCornersVersion != getVisitTransformVersion()) {
        const float* m = transform.m;
        // With these values w stays 1 for every corner at z = 0, so the corners need only sums.
        // Any other matrix takes the general path.
        if (m[3] == 0.0f && m[7] == 0.0f && m[15] == 1.0f) {
            // The quad is a rectangle, so each edge's terms serve two corners; summed in transformPoint's order.
            const float leftX = m[0] * m_quad.topLeft.x;
            const float leftY = m[1] * m_quad.topLeft.x;
            const float rightX = m[0] * m_quad.topRight.x;
            const float rightY = m[1] * m_quad.topRight.x;
            const float topX = m[4] * m_quad.topLeft.y;
            const float topY = m[5] * m_quad.topLeft.y;
            const float bottomX = m[4] * m_quad.bottomLeft.y;
            const float bottomY = m[5] * m_quad.bottomLeft.y;
            // With scale 2 and translation (100,50), a quad from (0,0) to (10,10) has its top
            // right corner at (20+0+100, 0+20+50) = (120,70).
            m_worldCorners[0] = Vec2(leftX + topX + m[12], leftY + topY + m[13]);
            m_worldCorners[1] = Vec2(leftX + bottomX + m[12], leftY + bottomY + m[13]);
            m_worldCorners[2] = Vec2(rightX + topX + m[12], rightY + topY + m[13]);
            m_worldCorners[3] = Vec2(rightX + bottomX + m[12], rightY + bottomY + m[13]);
        } else {
            // The same corner order as in the fast path and in the vertex array below, which pairs
            // corners by index.
            const Vertex* corners[4] = {&m_quad.topLeft, &m_quad.bottomLeft, &m_quad.topRight, &m_quad.bottomRight};
            for (size_t i = 0; i < 4; ++i) {
                m_worldCorners[i] = transform.transformPoint(Vec2(corners[i]->x, corners[i]->y));
            }
        }
        // The upright box around the four corners also encloses a turned quad, so a box clear of
        // the screen proves the quad is too.
        float minX = m_worldCorners[0].x;
        float maxX = minX;
        float minY = m_worldCorners[0].y;
        float maxY = minY;
        for (const Vec2& corner : m_worldCorners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        m_worldBox = Rect(minX, minY, maxX - minX, maxY - minY);
        // Corners from a matrix other than the visit transform stay marked stale, since the
        // version stored next says nothing about that matrix.
        m_worldCornersStale = !isVisitTransform(transform);
        m_worldCornersVersion = getVisitTransformVersion();
    }
    // Quads bound for another target are not tested. The box is refreshed before this point, so a
    // sprite that stays off the screen unmoved costs just this test.
    if (renderer.isCollectingForScreen() && !m_worldBox.intersectsRect(renderer.getScreenRect())) {
        return;
    }
    const Color3B color = getDisplayedColor();
    Color4B tint(color, opacity);
    // Premultiplied texels need a tint whose colour is scaled by opacity as well: 200 at opacity
    // 128 becomes 200*128/255 = 100, rounded down. The products are computed as int, so 255*255
    // does not overflow.
    if (m_texture->hasPremultipliedAlpha()) {
        tint.r = static_cast<uint8_t>(color.r * opacity / 255);
        tint.g = static_cast<uint8_t>(color.g * opacity / 255);
        tint.b = static_cast<uint8_t>(color.b * opacity / 255);
    }
    // A copy is filled in so that m_quad keeps its local positions and white colours for the next
    // draw and for getLocalQuad.
    Quad quad = m_quad;
    Vertex* vertices[4] = {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight};
    for (size_t i = 0; i < 4; ++i) {
        vertices[i]->x = m_worldCorners[i].x;
        vertices[i]->y = m_worldCorners[i].y;
        vertices[i]->color = tint;
    }
    const DrawState state{m_texture.get(), getGLProgramState(), getBlendFunc()};
    if (m_dimsWhatIsBelow) {
        renderer.addDimmer(state, getGlobalZOrder(), quad);
        return;
    }
    renderer.addQuad(state, getGlobalZOrder(), quad);
}

}  // namespace eng
