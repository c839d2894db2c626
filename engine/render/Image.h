#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// RGBA8888 pixels in memory, 4 bytes a pixel, rows from the top down as image files store them.
class Image final {
public:
    Image() = default;
    // Fully transparent.
    Image(int widthPx, int heightPx);
    Image(int widthPx, int heightPx, std::vector<uint8_t> rgba, bool premultiplied);
    // The magenta and white checker that stands in for a missing picture, in cells of 8 pixels.
    static Image checker(int widthPx, int heightPx);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_width <= 0 || m_height <= 0; }
    bool isPremultiplied() const { return m_premultiplied; }

    const std::vector<uint8_t>& getPixels() const { return m_pixels; }
    std::vector<uint8_t>& getPixels() { return m_pixels; }
    uint8_t* pixelAt(int x, int y) { return m_pixels.data() + (static_cast<size_t>(y) * m_width + x) * 4; }
    const uint8_t* pixelAt(int x, int y) const { return m_pixels.data() + (static_cast<size_t>(y) * m_width + x) * 4; }

    // Multiplies red, green and blue by alpha (rounded), once.
    void premultiply();
    void flipVertically();
    // Draws a premultiplied image over this premultiplied one with its top-left corner at (x, y); what falls
    // outside is dropped.
    void drawOver(const Image& source, int x, int y);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    bool m_premultiplied = false;
};

}  // namespace eng
