#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace eng {

class Sprite;
class Texture2D;
namespace gles2 {
class FramebufferObject;
}

// An off-screen RGBA8888 target. Between begin() and end(), nodes visited into the renderer draw into it instead of
// the screen, with world points mapped 1:1 onto its points (world (0, 0) at its bottom-left pixel). What is drawn
// reaches GL when the renderer renders (the frame, Renderer::render(), or a read-back, which renders first).
// After a lost GL context it comes back cleared to transparent.
//
//     target->beginWithClear(0, 0, 0, 0);
//     node->visit(renderer, Mat4::IDENTITY, 0);
//     target->end();
//     auto rgba = target->readPixels(x, y, 1, 1);
class RenderTexture final : public Node, public GpuResource {
public:
    // Size in points; the pixels are points times the content scale factor.
    static RenderTexture* create(int widthPt, int heightPt);

    RenderTexture();
    ~RenderTexture() override;

    // Colour channels 0..1.
    void beginWithClear(float red, float green, float blue, float alpha);
    // The same, but only inside `areaPx` (pixels of the target, origin at the bottom left): the clear and every draw
    // until end() stay inside it, and the rest of the target keeps what it had.
    void beginWithClear(float red, float green, float blue, float alpha, const Rect& areaPx);
    void begin();
    void end();
    // Clears at once, after drawing what is already queued.
    void clear(float red, float green, float blue, float alpha);

    // RGBA bytes, 4 per pixel, rows from the bottom up as GL reads them; the rectangle is in pixels of the target,
    // origin at the bottom left, clipped to the target. Renders what is queued first.
    std::vector<uint8_t> readPixels(int xPx, int yPx, int widthPx, int heightPx);
    // The whole target, rows from the top down.
    Image newImage();
    // PNG. A relative name goes to the writable path.
    bool saveToFile(const std::string& fileName);

    Texture2D* getTexture() const { return m_texture.get(); }
    // Shows the texture the right way up; drawn when the render texture itself is visited.
    Sprite* getSprite() const { return m_sprite.get(); }
    int getPixelsWide() const { return m_widthPx; }
    int getPixelsHigh() const { return m_heightPx; }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

    void forgetGpu() override;
    void restoreGpu() override;

    // For the renderer.
    uint32_t getFramebufferName() const;

    using Node::init;
    bool init(int widthPt, int heightPt);

private:
    bool makeFramebuffer();
    // Without going through the renderer's queue.
    void clearNow(float red, float green, float blue, float alpha);

    RefPtr<Texture2D> m_texture;
    RefPtr<Sprite> m_sprite;
    std::unique_ptr<gles2::FramebufferObject> m_framebuffer;
    int m_widthPx = 0;
    int m_heightPx = 0;
    bool m_begun = false;
};

}  // namespace eng
