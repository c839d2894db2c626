/*
 * Holds RGBA pixels and changes them in place: multiplying by alpha, flipping, and blending
 * another image over them. The constructors size the buffer to width * height * 4 bytes, which the
 * index arithmetic relies on. A flag records whether the colours are already multiplied by alpha,
 * so that step is not repeated.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <utility>

namespace eng {

// Negative sizes become 0. Zeroed pixels stay the same when multiplied by alpha, so the image can
// start out marked as premultiplied.
Image::Image(int widthPx, int heightPx)
    : m_width(std::max(widthPx, 0)),
      m_height(std::max(heightPx, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0),
      m_premultiplied(true) {}

Image::Image(int widthPx, int heightPx, std::vector<uint8_t> rgba, bool premultiplied)
    : m_width(std::max(widthPx, 0)),
      m_height(std::max(heightPx, 0)),
      m_pixels(std::move(rgba)),
      m_premultiplied(premultiplied) {
    // A buffer of the wrong length is cut, or padded with transparent black.
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
}

Image Image::checker(int widthPx, int heightPx) {
    constexpr int kCell = 8;
    Image image(widthPx, heightPx);
    for (int y = 0; y < image.m_height; ++y) {
        for (int x = 0; x < image.m_width; ++x) {
            const bool magenta = ((x / kCell) + (y / kCell)) % 2 == 0;
            uint8_t* pixel = image.pixelAt(x, y);
            pixel[0] = 255;
            pixel[1] = magenta ? 0 : 255;
            pixel[2] = 255;
            pixel[3] = 255;
        }
    }
    return image;
}

void Image::premultiply() {
    if (m_premultiplied) {
        return;
    }
    for (size_t i = 0; i + 3 < m_pixels.size(); i += 4) {
        const unsigned alpha = m_pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            m_pixels[i + c] = static_cast<uint8_t>((m_pixels[i + c] * alpha + 127) / 255);
        }
    }
    m_premultiplied = true;
}

void Image::flipVertically() {
    const size_t row = static_cast<size_t>(m_width) * 4;
    // With an odd height the middle row stays where it is.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(m_pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                         m_pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         m_pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
}

void Image::drawOver(const Image& source, int x, int y) {
    for (int row = 0; row < source.getHeight(); ++row) {
        const int targetY = y + row;
        if (targetY < 0 || targetY >= m_height) {
            continue;
        }
        for (int column = 0; column < source.getWidth(); ++column) {
            const int targetX = x + column;
            if (targetX < 0 || targetX >= m_width) {
                continue;
            }
            const uint8_t* from = source.pixelAt(column, row);
            uint8_t* to = pixelAt(targetX, targetY);
            const unsigned keep = 255u - from[3];
            for (int c = 0; c < 4; ++c) {
                // What lies below is scaled by the source's transparency: 100 with alpha 128 over
                // 200 gives 100 + (200 * 127 + 127) / 255 = 200. The cap prevents a wrap when a
                // source channel exceeds its alpha.
                to[c] = static_cast<uint8_t>(std::min(255u, from[c] + (to[c] * keep + 127) / 255));
            }
        }
    }
}

}  // namespace eng
