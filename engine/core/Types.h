/*
 * Small value types for geometry and colour, almost entirely constexpr so that constants can be
 * built at compile time. Equality compares members exactly, without a tolerance. Byte colours can
 * be widened to Color4F, but no conversion leads back. The named constants are declared inside
 * their types and defined at the end of the header.
 */
#pragma once

#include <cstdint>

namespace eng {

// A point or offset in points (design space unless a function says otherwise).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero: the result would hold infinities or NaN.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact float comparison, so positions reached by different sums may differ in the last bit.
    // It also provides !=.
    constexpr bool operator==(const Vec2& o) const = default;

    // Zero for perpendicular vectors, negative when they point more than 90 degrees apart.
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // Saves the square root when lengths are only compared; the limit must then be squared too.
    // (3, 4) gives 25 for a length of 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const;
    float distance(const Vec2& o) const;

    // Only declared here, because the type is still incomplete inside its own body.
    static const Vec2 ZERO;
};

// Allows the factor on the left, so 2 * v equals v * 2.
inline constexpr Vec2 operator*(float s, const Vec2& v) {
    return v * s;
}

// A width and height in points.
struct Size {
    // Zero and negative values are stored as given; the rectangle tests treat them as empty.
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const = default;

    static const Size ZERO;
};

// An axis-aligned rectangle: origin is its bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    // For x = 10 and width 4 the minimum, middle and maximum are 10, 12 and 14.
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    // With a negative width this is smaller than getMinX; the rectangle is not normalised.
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside; a rectangle of zero (or negative) width or height contains nothing.
    bool containsPoint(const Vec2& p) const;
    // Inline: every sprite on the screen is tested against it each frame.
    constexpr bool intersectsRect(const Rect& other) const {
        // Without this test an empty rectangle lying inside the other would count as meeting it.
        if (size.width <= 0.0f || size.height <= 0.0f || other.size.width <= 0.0f || other.size.height <= 0.0f) {
            return false;
        }
        // The ranges must overlap on both axes. Touching is enough: 0..10 and 10..20 meet at 10.
        return getMaxX() >= other.getMinX() && other.getMaxX() >= getMinX() && getMaxY() >= other.getMinY() &&
               other.getMaxY() >= getMinY();
    }
    // Compares origin and size, so two empty rectangles at different origins are not equal.
    constexpr bool operator==(const Rect& o) const = default;

    static const Rect ZERO;
};

// Colour channels 0..255.
struct Color3B {
    // A default colour is white, not black.
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}
    constexpr bool operator==(const Color3B& o) const = default;

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B ORANGE;
    static const Color3B MAGENTA;
    static const Color3B GRAY;
};

// Colour and opacity channels 0..255.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    // Opaque unless told otherwise.
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    // The channels are taken over unchanged, not multiplied by alpha.
    constexpr Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}
    constexpr bool operator==(const Color4B& o) const = default;

    static const Color4B WHITE;
    static const Color4B BLACK;
};

// Colour and opacity channels 0..1.
struct Color4F {
    // Values outside 0..1 are kept; nothing clamps them.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
    // Explicit, so a Color4B never becomes floats unnoticed in a call. 255 maps to exactly 1 and
    // 51 to 0.2.
    constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    // Only the colour channels are divided by 255; alpha must already be in 0..1.
    constexpr Color4F(const Color3B& c, float alpha) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}
    constexpr bool operator==(const Color4F& o) const = default;

    static const Color4F WHITE;
    static const Color4F BLACK;
};

// Inline gives one shared object across all files that include this header, and constexpr makes
// the constants ready before any dynamic initialisation runs.
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Size Size::ZERO{0.0f, 0.0f};
inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::ORANGE{255, 127, 0};
inline constexpr Color3B Color3B::MAGENTA{255, 0, 255};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};
inline constexpr Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace eng
