/*
 * Builds frames that pair a texture with a rectangle and its trimming data; the shorter factories
 * end in the full one, whose arguments init stores.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rectPx) {
    return createWithTexture(TextureCache::getInstance()->addImage(textureFile), rectPx);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectPx) {
    // A plain rectangle counts as untrimmed: its original size is its own size, with no offset.
    return createWithTexture(texture, rectPx, false, Vec2::ZERO, rectPx.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rectPx, bool rotated, const Vec2& offsetPx,
                                            const Size& originalSizePx) {
    return eng::create<SpriteFrame>(texture, rectPx, rotated, offsetPx, originalSizePx);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectPx, bool rotated, const Vec2& offsetPx,
                       const Size& originalSizePx) {
    if (texture == nullptr) {
        return false;
    }
    m_texture = texture;
    m_rect = rectPx;
    m_rotated = rotated;
    m_offset = offsetPx;
    m_originalSize = originalSizePx;
    return true;
}

// Unlike init, this accepts null; Sprite then shows nothing, and SpriteFrameCache checks for a
// frame without a page.
void SpriteFrame::setTexture(Texture2D* texture) {
    m_texture = texture;
}

}  // namespace eng
