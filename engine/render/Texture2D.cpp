/*
 * Gives a texture its pixels by one of two routes and keeps what is needed to give them again.
 * init() uploads at once, while createDecoding() records just the size and a future, from which
 * finishDecoding() later takes the image. Both routes end in upload(), and so does restoreGpu(),
 * with pixels from the file, from m_pixelCopy, or none. The live totals are plain counters without
 * a lock, so textures are to be made and destroyed on one thread.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/gles2/Device.h"
#include "engine/render/gles2/TextureObject.h"

namespace eng {

namespace {

// Counted from a successful init to the destructor.
size_t s_liveCount = 0;
// Added and subtracted through getBytes(), so a texture's width and height must not change while
// it is counted.
size_t s_liveBytes = 0;

// Compares every pixel with the first and stops at the first difference. It needs at least one
// pixel, which callers ensure by refusing sizes of zero or less.
std::optional<Color4B> flatColorOf(const uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 1; i < pixelCount; ++i) {
        if (std::memcmp(rgba, rgba + i * 4, 4) != 0) {
            return std::nullopt;
        }
    }
    return Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

}  // namespace

Texture2D::Texture2D() : m_object(std::make_unique<gles2::TextureObject>()) {}

Texture2D::~Texture2D() {
    if (m_counted) {
        --s_liveCount;
        s_liveBytes -= getBytes();
    }
}

size_t Texture2D::getLiveCount() {
    return s_liveCount;
}

size_t Texture2D::getLiveBytes() {
    return s_liveBytes;
}

Texture2D* Texture2D::createWithImage(const Image& image, const std::string& path) {
    if (image.isEmpty()) {
        return nullptr;
    }
    if (image.isPremultiplied()) {
        Texture2D* texture =
            create<Texture2D>(image.getWidth(), image.getHeight(), image.getPixels().data(), true, path);
        if (texture != nullptr) {
            texture->m_fileIsPremultiplied = true;
        }
        return texture;
    }
    // m_fileIsPremultiplied keeps its default of false on this path, so a reload multiplies the
    // file's pixels again just as is done here.
    Image premultiplied = image;
    premultiplied.premultiply();
    return create<Texture2D>(image.getWidth(), image.getHeight(), premultiplied.getPixels().data(), true, path);
}

Texture2D* Texture2D::createWithImage(Image&& image, const std::string& path) {
    if (image.isEmpty()) {
        return nullptr;
    }
    // Read before premultiply(), because restoreGpu() has to know how the file's pixels come, not
    // how they were uploaded.
    const bool fileIsPremultiplied = image.isPremultiplied();
    image.premultiply();
    Texture2D* texture = create<Texture2D>(image.getWidth(), image.getHeight(), image.getPixels().data(), true, path);
    if (texture != nullptr) {
        texture->m_fileIsPremultiplied = fileIsPremultiplied;
    }
    return texture;
}

Texture2D* Texture2D::createEmpty(int widthPx, int heightPx) {
    // With neither pixels nor a path there is nothing to copy, so restoreGpu() also uploads null.
    return create<Texture2D>(widthPx, heightPx, nullptr, true, std::string{});
}

Texture2D* Texture2D::createDecoding(int widthPx, int heightPx, const std::string& path,
                                     std::future<std::optional<Image>> pixels, std::function<void()> decodeNow) {
    if (widthPx <= 0 || heightPx <= 0 || !pixels.valid()) {
        return nullptr;
    }
    // Built by hand, since init() would upload straight away and there are no pixels yet.
    auto* texture = new Texture2D();
    texture->autorelease();
    texture->m_width = widthPx;
    texture->m_height = heightPx;
    texture->m_path = path;
    texture->m_decoding = std::move(pixels);
    texture->m_decodeNow = std::move(decodeNow);
    // Counted before any upload: the size is already known, and the destructor subtracts the same
    // bytes even if the pixels were never used.
    texture->m_counted = true;
    ++s_liveCount;
    s_liveBytes += texture->getBytes();
    return texture;
}

bool Texture2D::isDecoded() const {
    return m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture2D::finishDecoding() {
    if (!m_decoding.valid()) {
        return;
    }
    if (m_decodeNow) {
        // Moved to a local and cleared first, so it runs once and what it captured is released
        // when this block ends.
        std::function<void()> decodeNow = std::move(m_decodeNow);
        m_decodeNow = nullptr;
        decodeNow();
    }
    // get() leaves the future invalid, so isDecoding() turns false here and a later getName() goes
    // straight to the GL name.
    std::optional<Image> image = m_decoding.get();
    // The size was given out and counted when the texture was created, so an image of another size
    // cannot be taken.
    if (!image || image->getWidth() != m_width || image->getHeight() != m_height) {
        log("Texture2D: \"%s\" cannot be decoded as its header promised; showing the placeholder", m_path.c_str());
        image = Image::checker(m_width, m_height);
    }
    m_fileIsPremultiplied = image->isPremultiplied();
    image->premultiply();
    // Taken after premultiplying, so the colour matches what the texture holds.
    m_flatColor = flatColorOf(image->getPixels().data(), static_cast<size_t>(m_width) * m_height);
    if (!upload(image->getPixels().data())) {
        log("Texture2D: GL refused a %dx%d texture for %s", m_width, m_height, m_path.c_str());
    }
}

int Texture2D::getMaxSizePx() {
    // GLES 2 promises at least this much; a GL without a context answers 0.
    constexpr int kGuaranteed = 64;
    return std::max(gles2::Device::getMaxTextureSize(), kGuaranteed);
}

bool Texture2D::init(int widthPx, int heightPx, const uint8_t* rgbaTopDown, bool premultiplied,
                     const std::string& path) {
    if (widthPx <= 0 || heightPx <= 0) {
        return false;
    }
    m_width = widthPx;
    m_height = heightPx;
    m_premultiplied = premultiplied;
    m_path = path;
    // A texture with a path is read again from its file, so the copy's 4 bytes a pixel are spent
    // only on those without one.
    if (path.empty() && rgbaTopDown != nullptr) {
        m_pixelCopy.assign(rgbaTopDown, rgbaTopDown + static_cast<size_t>(widthPx) * heightPx * 4);
    }
    if (rgbaTopDown != nullptr) {
        m_flatColor = flatColorOf(rgbaTopDown, static_cast<size_t>(widthPx) * heightPx);
    }
    if (!upload(rgbaTopDown)) {
        log("Texture2D: GL refused a %dx%d texture%s%s", widthPx, heightPx, path.empty() ? "" : " for ", path.c_str());
        return false;
    }
    // Set after the upload succeeded, so the destructor of a texture that failed here subtracts
    // nothing.
    m_counted = true;
    ++s_liveCount;
    s_liveBytes += getBytes();
    return true;
}

bool Texture2D::upload(const uint8_t* rgbaTopDown) {
    // Image rows go up top row first, so texture coordinate v = 0 is an image's top edge.
    return m_object->create(m_width, m_height, rgbaTopDown, m_linear);
}

Size Texture2D::getContentSize() const {
    const float scale = contentScaleFactor();
    // 200 pixels at a scale factor of 2 are 100 points.
    return Size{m_width / scale, m_height / scale};
}

void Texture2D::setAntiAliasTexParameters() {
    m_linear = true;
    m_object->setLinearFilter(true);
}

void Texture2D::setAliasTexParameters() {
    m_linear = false;
    m_object->setLinearFilter(false);
}

uint32_t Texture2D::getName() const {
    if (m_decoding.valid()) {
        // Textures are only ever made on the heap by create(); finishing the decode is not a visible change.
        const_cast<Texture2D*>(this)->finishDecoding();
    }
    return m_object->getName();
}

void Texture2D::forgetGpu() {
    m_object->forget();
}

void Texture2D::restoreGpu() {
    // A texture still decoding needs nothing here, as finishDecoding() will upload it.
    if (m_object->isValid() || m_decoding.valid()) {
        return;
    }
    if (!m_path.empty()) {
        if (std::optional<Image> image = ImageCodec::readFile(m_path)) {
            if (image->getWidth() == m_width && image->getHeight() == m_height) {
                // Pixels that came premultiplied are uploaded as read; multiplying them by alpha
                // again would darken translucent edges.
                if (!m_fileIsPremultiplied) {
                    image->premultiply();
                }
                upload(image->getPixels().data());
                return;
            }
        }
        log("Texture2D: cannot reload \"%s\" after the GL context was lost; it stays blank", m_path.c_str());
        upload(nullptr);
        return;
    }
    // The copy was taken from the pixels as uploaded, so it needs no further premultiplying.
    upload(m_pixelCopy.empty() ? nullptr : m_pixelCopy.data());
}

}  // namespace eng
