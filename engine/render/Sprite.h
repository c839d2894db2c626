#pragma once

#include <array>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Quad.h"
#include "engine/render/ShadedNode.h"

namespace eng {

class SpriteFrame;
class Texture2D;

// A textured rectangle: a whole image, a rectangle of one, or an atlas frame. Content size is the frame's original
// size in points, so a trimmed atlas frame lays out like its single image. Colour and opacity tint the texture.
// Texture rectangles are in pixels of the texture, origin at its top-left corner, y down (as atlases give them).
class Sprite : public ShadedNode {
public:
    // No texture: draws nothing until one is set.
    static Sprite* create();
    // An image file found through FileUtils; when a loaded atlas has a frame of that name, the frame (the same
    // picture on a shared page). Neither gives the missing-image checker (logged once).
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rectPx);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectPx, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite frame cache; when there is none of that name, as create(name).
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    Sprite();
    ~Sprite() override;

    // Shows the whole image of the file (or a loaded atlas frame of that name); scale, position and the rest stay as
    // they are.
    void setTexture(const std::string& fileName);
    // Shows the whole texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture.get(); }

    // Shows a rectangle of the current texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rectPx);
    void setTextureRect(const Rect& rectPx, bool rotated, const Size& untrimmedSizePx);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Mirrors the image within the content rectangle, without changing the node's scale.
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    // The four corners in the sprite's own space (points) with their texture coordinates; colours are white.
    const Quad& getLocalQuad() const { return m_quad; }

    // Marks a dimmer: a picture of one flat black (of any alpha) over the whole of its target, which darkens whatever
    // was drawn there before it. The renderer may then darken what is below instead of drawing it, to the same
    // pixels; whenever it cannot, the sprite is drawn as any other. Size, visibility and touches are not affected.
    void setDimsWhatIsBelow(bool dims) { m_dimsWhatIsBelow = dims; }
    bool dimsWhatIsBelow() const { return m_dimsWhatIsBelow; }

    // Draws nothing where nothing would show: on the screen, a quad wholly outside the design space; anywhere, a
    // quad of displayed opacity 0 under a blend that then adds nothing.
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

    bool init() override;
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rectPx, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithFile(const std::string& fileName);

private:
    void updateQuad();

    RefPtr<Texture2D> m_texture;
    Rect m_rect;
    bool m_rectRotated = false;
    Vec2 m_frameOffset;
    Size m_untrimmedSize;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_dimsWhatIsBelow = false;
    Quad m_quad;
    // The quad's corners in design space (top left, bottom left, top right, bottom right) and their box, for the
    // visit transform of that version.
    std::array<Vec2, 4> m_worldCorners{};
    Rect m_worldBox;
    bool m_worldCornersStale = true;
    uint32_t m_worldCornersVersion = 0;
};

}  // namespace eng
