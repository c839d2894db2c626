#pragma once

// What a child sees on the screen just drawn: pixels of a node's box and how far two colours stand apart.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Renderer.h"

namespace screen_contrast {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double luminance(const Rgb& c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// 1 for equal colours, 21 for black on white; text a child is meant to read wants 4.5 or more.
inline double contrast(const Rgb& a, const Rgb& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline bool near(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The screen's pixels in a box of window pixels (origin bottom left), row by row from the bottom.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Rgb at(int column, int row) const {
        const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // Whether the window pixel lies inside the box shrunk by `inset` on every side.
    bool inside(int column, int row, int inset) const {
        return column >= inset && row >= inset && column < width - inset && row < height - inset;
    }
};

// The node's box on the screen (the window at the design size), grown by `margin` on every side.
inline Area readAround(const eng::Node& node, int margin) {
    const eng::Rect box = node.getBoundingBox();
    const eng::Node* parent = node.getParent();
    const eng::Vec2 low = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const eng::Vec2 high = parent ? parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()})
                                  : eng::Vec2{box.getMaxX(), box.getMaxY()};
    Area area;
    area.x = static_cast<int>(std::floor(low.x)) - margin;
    area.y = static_cast<int>(std::floor(low.y)) - margin;
    area.width = static_cast<int>(std::ceil(high.x)) + margin - area.x;
    area.height = static_cast<int>(std::ceil(high.y)) + margin - area.y;
    area.rgba = eng::Renderer::getInstance()->readScreenPixels(area.x, area.y, area.width, area.height);
    return area;
}

}  // namespace screen_contrast
