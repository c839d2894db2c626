#include "engine/render/Image.h"

#include <algorithm>
#include <utility>

namespace eng {

Image::Image(int widthPx, int heightPx)
    : m_width(std::max(widthPx, 0)),
      m_height(std::max(heightPx, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4, 0),
      m_premultiplied(true) {}

Image::Image(int widthPx, int heightPx, std::vector<uint8_t> rgba, bool premultiplied)
    : m_width(std::max(widthPx, 0)), m_height(std::max(heightPx, 0)), m_pixels(std::move(rgba)),
      m_premultiplied(premultiplied) {
    m_pixels.resize(static_cast<size_t>(m_width) * m_height * 4, 0);
}

void Image::premultiply() {
    if (m_premultiplied) {
        return;
    }
    for (size_t i = 0; i + 3 < m_pixels.size(); i += 4) {
        const unsigned alpha = m_pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            m_pixels[i + c] = static_cast<uint8_t>((m_pixels[i + c] * alpha + 127) / 255);
        }
    }
    m_premultiplied = true;
}

void Image::flipVertically() {
    const size_t row = static_cast<size_t>(m_width) * 4;
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(m_pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                         m_pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         m_pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    }
}

}  // namespace eng
