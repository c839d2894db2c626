#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace eng {

namespace gles2 {
class TextureObject;
}

// An RGBA8888 texture. Keeps what it needs to upload itself again after the GL context was lost: the file it came
// from, or a copy of its pixels; a render target's texture comes back cleared.
class Texture2D final : public Ref, public GpuResource {
public:
    // Premultiplies the image unless it already is, so the default blend works for every texture.
    // `path` is remembered for reloading (the file read as premultiplied as the image was); empty keeps a copy of the
    // pixels instead.
    static Texture2D* createWithImage(const Image& image, const std::string& path = {});
    // The same, premultiplying the image in place instead of in a copy (an image as large as the screen is 3 MiB).
    static Texture2D* createWithImage(Image&& image, const std::string& path = {});
    // Undefined pixels (a render target's colour).
    static Texture2D* createEmpty(int widthPx, int heightPx);
    // A texture of a known size whose pixels are still being decoded elsewhere (TextureCache's workers): it has its
    // size at once and its GL texture from finishDecoding(), which the cache calls within its per-frame budget and
    // which drawing the texture (getName) calls first if it has not happened yet. Pixels of another size, or none,
    // give the missing-image checker at this size. `decodeNow`, when given, is called on the game thread before
    // waiting for the pixels: it decodes them there if no worker has taken them yet.
    static Texture2D* createDecoding(int widthPx, int heightPx, const std::string& path,
                                     std::future<std::optional<Image>> pixels, std::function<void()> decodeNow = {});
    // The largest width or height in pixels a texture may have on this GPU.
    static int getMaxSizePx();

    ~Texture2D() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    // Size in points: pixels divided by the content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size{static_cast<float>(m_width), static_cast<float>(m_height)}; }
    bool hasPremultipliedAlpha() const { return m_premultiplied; }
    // Bytes of texture memory it takes: 4 a pixel.
    size_t getBytes() const { return static_cast<size_t>(m_width) * m_height * 4; }

    // Every texture alive now (render targets' included): how many, and their bytes.
    static size_t getLiveCount();
    static size_t getLiveBytes();

    // The file it was loaded from, as resolved; empty for made-up textures.
    const std::string& getPath() const { return m_path; }
    // The one colour, as the texture holds it, of every pixel of a texture made from pixels that are all alike;
    // nothing for any other texture, a render target's included.
    const std::optional<Color4B>& getFlatColor() const { return m_flatColor; }
    // True for the checker that stands in for a missing image.
    bool isPlaceholder() const { return m_placeholder; }

    // Linear filtering (the default) or nearest-pixel sampling.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // The GL name, for the renderer's backend. Waits for pixels still being decoded.
    uint32_t getName() const;

    bool isDecoding() const { return m_decoding.valid(); }
    // The decoded pixels are there, so finishDecoding() will not wait.
    bool isDecoded() const;
    // Waits for the decoded pixels and uploads them, on the game thread; nothing for a texture not decoding.
    void finishDecoding();

    void forgetGpu() override;
    void restoreGpu() override;

    // Used by TextureCache.
    void markPlaceholder() { m_placeholder = true; }

    Texture2D();
    bool init(int widthPx, int heightPx, const uint8_t* rgbaTopDown, bool premultiplied, const std::string& path);

private:
    bool upload(const uint8_t* rgbaTopDown);

    std::unique_ptr<gles2::TextureObject> m_object;
    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = true;
    bool m_fileIsPremultiplied = false;
    bool m_linear = true;
    bool m_placeholder = false;
    bool m_counted = false;
    std::string m_path;
    std::vector<uint8_t> m_pixelCopy;
    std::optional<Color4B> m_flatColor;
    std::future<std::optional<Image>> m_decoding;
    std::function<void()> m_decodeNow;
};

}  // namespace eng
