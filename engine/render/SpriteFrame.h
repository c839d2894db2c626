#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace eng {

class Texture2D;

// A rectangle of a texture that a sprite shows. All sizes here are in pixels of the texture.
// `rect` is the frame's size as shown; when `rotated`, the pixels lie in the page turned 90 degrees clockwise, so the
// page area used is rect.size with width and height swapped. A trimmed frame is smaller than its original image:
// `offset` is the trimmed rectangle's centre minus the original's centre (y up), `originalSize` the image's size.
class SpriteFrame final : public Ref {
public:
    static SpriteFrame* create(const std::string& textureFile, const Rect& rectPx);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectPx);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectPx, bool rotated, const Vec2& offsetPx,
                                          const Size& originalSizePx);

    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rectPx) { m_rect = rectPx; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool rotated) { m_rotated = rotated; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& offsetPx) { m_offset = offsetPx; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& sizePx) { m_originalSize = sizePx; }

    bool init(Texture2D* texture, const Rect& rectPx, bool rotated, const Vec2& offsetPx, const Size& originalSizePx);

private:
    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
};

}  // namespace eng
