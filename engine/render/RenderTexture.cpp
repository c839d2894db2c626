/*
 * Lets nodes draw into a texture through a framebuffer, and shows, reads back or saves the result.
 * The begin calls and end() only bracket work queued in the shared Renderer, whereas clearing and
 * reading act on the framebuffer directly. That is why clear() and readPixels() render the queue
 * first, and why direct access puts the previous framebuffer binding back afterwards. newImage()
 * and saveToFile() build on readPixels(). The pixel size is fixed in init() and used again when
 * the GPU side is rebuilt.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/ContentScale.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gles2/Device.h"
#include "engine/render/gles2/FramebufferObject.h"

namespace eng {

RenderTexture* RenderTexture::create(int widthPt, int heightPt) {
    return eng::create<RenderTexture>(widthPt, heightPt);
}

RenderTexture::RenderTexture() : m_framebuffer(std::make_unique<gles2::FramebufferObject>()) {}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int widthPt, int heightPt) {
    const float scale = contentScaleFactor();
    // The fraction is cut off: 101 points at a scale of 0.5 make 50 pixels. A small size can
    // therefore end up at 0, which is refused below.
    m_widthPx = static_cast<int>(static_cast<float>(widthPt) * scale);
    m_heightPx = static_cast<int>(static_cast<float>(heightPt) * scale);
    if (m_widthPx <= 0 || m_heightPx <= 0) {
        log("RenderTexture: size %d x %d points cannot hold pixels", widthPt, heightPt);
        return false;
    }
    m_texture = Texture2D::createEmpty(m_widthPx, m_heightPx);
    if (!m_texture || !makeFramebuffer()) {
        log("RenderTexture: GL refused a %d x %d pixel target", m_widthPx, m_heightPx);
        return false;
    }
    m_sprite = Sprite::createWithTexture(m_texture.get());
    // Framebuffer rows run from the bottom up, image rows from the top down.
    m_sprite->setFlippedY(true);
    setContentSize(Size(static_cast<float>(widthPt), static_cast<float>(heightPt)));
    // New texture storage has no defined content, so it is cleared before anyone can draw or read
    // it.
    clearNow(0.0f, 0.0f, 0.0f, 0.0f);
    return true;
}

bool RenderTexture::makeFramebuffer() {
    return m_framebuffer->create(m_texture->getName());
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    m_begun = true;
    Renderer::getInstance()->beginTarget(*this, Color4F(red, green, blue, alpha), getGlobalZOrder());
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha, const Rect& areaPx) {
    m_begun = true;
    Renderer::getInstance()->beginTarget(*this, Color4F(red, green, blue, alpha), getGlobalZOrder(), areaPx);
}

void RenderTexture::begin() {
    m_begun = true;
    Renderer::getInstance()->beginTarget(*this, std::nullopt, getGlobalZOrder());
}

void RenderTexture::end() {
    if (!m_begun) {
        log("RenderTexture: end() without begin(); ignored");
        return;
    }
    // Reset so that a second end() is ignored and does not close a target opened by someone else.
    m_begun = false;
    Renderer::getInstance()->endTarget();
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    // Draws queued earlier would otherwise reach GL after the clear and show up on top of it.
    Renderer::getInstance()->render();
    clearNow(red, green, blue, alpha);
}

void RenderTexture::clearNow(float red, float green, float blue, float alpha) {
    // The clear may happen while another framebuffer is in use, so its binding is remembered and
    // restored.
    const uint32_t bound = gles2::Device::getBoundFramebuffer();
    gles2::Device::bindFramebuffer(getFramebufferName());
    gles2::Device::clear(red, green, blue, alpha);
    gles2::Device::bindFramebuffer(bound);
}

std::vector<uint8_t> RenderTexture::readPixels(int xPx, int yPx, int widthPx, int heightPx) {
    // The result always has the size asked for, filled with zeros; a negative width or height
    // counts as 0 and gives an empty result.
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(widthPx, 0)) * std::max(heightPx, 0) * 4, 0);
    Renderer::getInstance()->render();
    // Cuts the rectangle to the target. With xPx = -2 and widthPx = 5, x0 is 0 and x1 is 3, so
    // three columns are read.
    const int x0 = std::clamp(xPx, 0, m_widthPx);
    const int y0 = std::clamp(yPx, 0, m_heightPx);
    const int x1 = std::clamp(xPx + widthPx, 0, m_widthPx);
    const int y1 = std::clamp(yPx + heightPx, 0, m_heightPx);
    if (x1 <= x0 || y1 <= y0) {
        return pixels;
    }
    // GL writes its rows tightly packed, so the clipped part needs a buffer of its own when it is
    // narrower than the caller's rectangle.
    std::vector<uint8_t> inside(static_cast<size_t>(x1 - x0) * (y1 - y0) * 4);
    const uint32_t bound = gles2::Device::getBoundFramebuffer();
    gles2::Device::bindFramebuffer(getFramebufferName());
    gles2::Device::readPixels(x0, y0, x1 - x0, y1 - y0, inside.data());
    gles2::Device::bindFramebuffer(bound);
    // Pixels outside the target read as zeros, where they would be in the caller's rectangle.
    const size_t insideRow = static_cast<size_t>(x1 - x0) * 4;
    for (int y = y0; y < y1; ++y) {
        // The source row counts from the clipped corner and the destination from the caller's. In
        // the example above, x0 - xPx = 2 leaves the first two pixels of each row at zero.
        std::copy_n(inside.begin() + static_cast<std::ptrdiff_t>((y - y0) * insideRow), insideRow,
                    pixels.begin() + static_cast<std::ptrdiff_t>(((y - yPx) * widthPx + (x0 - xPx)) * 4));
    }
    return pixels;
}

Image RenderTexture::newImage() {
    Image image(m_widthPx, m_heightPx, readPixels(0, 0, m_widthPx, m_heightPx), true);
    // readPixels() delivers the bottom row first, while an image starts with the top one.
    image.flipVertically();
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    // A name starting with a slash is used as it is. The test for an empty name comes first
    // because front() needs at least one character.
    const std::string path =
        !fileName.empty() && fileName.front() == '/' ? fileName : FileUtils::getInstance().getWritablePath() + fileName;
    if (!ImageCodec::writePng(newImage(), path)) {
        log("RenderTexture: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

void RenderTexture::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    // The inner sprite takes on this node's opacity and colour at each draw, so values set on it
    // directly are overwritten here.
    m_sprite->setOpacity(getDisplayedOpacity());
    m_sprite->setColor(getDisplayedColor());
    m_sprite->draw(renderer, transform, flags);
}

uint32_t RenderTexture::getFramebufferName() const {
    return m_framebuffer->getName();
}

void RenderTexture::forgetGpu() {
    m_framebuffer->forget();
}

void RenderTexture::restoreGpu() {
    // The texture comes first, since makeFramebuffer() attaches it by its GL name.
    m_texture->restoreGpu();
    if (!makeFramebuffer()) {
        log("RenderTexture: cannot rebuild a %d x %d pixel target after the GL context was lost", m_widthPx,
            m_heightPx);
        return;
    }
    clearNow(0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace eng
