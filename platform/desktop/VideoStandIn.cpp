/*
 * Computes the pictures of the dim and the card in memory and stacks them in a layer with two
 * labels. The card's shapes are distance functions, painted back to front with soft edges on a
 * float canvas that is turned into bytes at the end. The layer adds the dim first, then the card,
 * then the texts, and afterwards only the countdown text changes.
 */
#include "platform/desktop/VideoStandIn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace desktop {

namespace {

constexpr const char* kFont = "PoetsenOne_Regular.ttf";

// Pixels, which are points at the game's content scale of 1.
constexpr int kCardWidth = 520;
constexpr int kCardHeight = 320;
constexpr float kCardCorner = 40.0f;
constexpr float kCardBorder = 8.0f;
constexpr float kBadgeRadius = 46.0f;
// From the card's top edge, y down.
constexpr float kBadgeCentreY = 82.0f;

// 0..255: a dim that leaves the game visible behind the card.
constexpr std::uint8_t kDimOpacity = 170;

// Channels run from 0 to 255 and are not yet multiplied by any alpha; Canvas does that while
// painting.
struct Rgb {
    float r, g, b;
};
constexpr Rgb kBorderPink{255, 158, 186};
constexpr Rgb kCardCream{255, 247, 224};
constexpr Rgb kBadgeBlue{126, 200, 227};
constexpr Rgb kWhite{255, 255, 255};
const eng::Color4B kTextPurple{96, 72, 140, 255};

// Share of a pixel covered by a shape whose signed distance (points, negative inside) is `distance`: a one-pixel
// soft edge, so the shapes are not jagged.
float coverage(float distance) {
    // A pixel centre right on the edge is half covered; from half a point inside it is full, from
    // half a point outside it is empty.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Measures from the rectangle's centre, using symmetry to treat one quarter. qx and qy tell how
// far the point lies beyond the inner rectangle whose corners are the centres of the roundings.
// For the card (half sizes 260 and 160, corner 40) the point (260, 0) gives qx 40 and qy -120, so
// 40 + 0 - 40 = 0, on the edge; the sharp corner (260, 160) gives 56.6 - 40 = 16.6, outside. The
// corner must not exceed either half size.
float roundedRectDistance(float x, float y, float halfWidth, float halfHeight, float corner) {
    const float qx = std::abs(x) - (halfWidth - corner);
    const float qy = std::abs(y) - (halfHeight - corner);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    const float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - corner;
}

// A play triangle pointing right, centred on the origin, `size` from its back edge to its tip.
float playTriangleDistance(float x, float y, float size) {
    // With the badge's size of 46 the back edge is at -18.4, the tip at 27.6 and the half height
    // 25.3. The back corners then lie about 31.3 from the centre, well within the badge's circle.
    const float back = -size * 0.4f;
    const float tip = size * 0.6f;
    const float halfHeight = size * 0.55f;
    const float slope = halfHeight / (tip - back);
    const float edgeLength = std::sqrt(1.0f + slope * slope);
    // The slanted sides follow |y| = slope * (tip - x). Dividing by edgeLength turns the vertical
    // gap into the distance square to the side, so the soft edge is as wide there as on the back
    // edge.
    const float slanted = (std::abs(y) - slope * (tip - x)) / edgeLength;
    // A point is inside only if it is inside both limits, so the larger distance decides.
    return std::max(back - x, slanted);
}

// A picture held in floats, so that painting several layers does not round after each one. It
// starts as all zeros, transparent black, which is what remains outside the card's rounded
// corners.
class Canvas {
public:
    Canvas(int width, int height) : m_width(width), m_height(height), m_rgba(static_cast<size_t>(width * height) * 4) {}

    // Paints `colour` over what is there, pixel by pixel as far as `shape` covers it; premultiplied throughout.
    template <class Shape>
    void paint(const Rgb& colour, Shape shape) {
        for (int row = 0; row < m_height; ++row) {
            for (int column = 0; column < m_width; ++column) {
                // Shapes are sampled at the pixel's centre, hence the half.
                const float alpha = coverage(shape(column + 0.5f, row + 0.5f));
                if (alpha <= 0.0f) {
                    continue;
                }
                float* pixel = &m_rgba[(static_cast<size_t>(row) * m_width + column) * 4];
                // The new colour is weighted by its alpha and the old pixel by the rest; the old
                // one already carries its own alpha. The border pink at alpha 0.5 on an empty
                // pixel gives 127.5, 79, 93 and alpha 127.5.
                pixel[0] = colour.r * alpha + pixel[0] * (1.0f - alpha);
                pixel[1] = colour.g * alpha + pixel[1] * (1.0f - alpha);
                pixel[2] = colour.b * alpha + pixel[2] * (1.0f - alpha);
                pixel[3] = 255.0f * alpha + pixel[3] * (1.0f - alpha);
            }
        }
    }

    eng::Image toImage() const {
        std::vector<std::uint8_t> bytes(m_rgba.size());
        // Each paint is a weighted mean of values from 0 to 255, so the rounded results fit a
        // byte.
        std::transform(m_rgba.begin(), m_rgba.end(), bytes.begin(),
                       [](float value) { return static_cast<std::uint8_t>(std::lround(value)); });
        return eng::Image(m_width, m_height, std::move(bytes), true);
    }

private:
    int m_width;
    int m_height;
    std::vector<float> m_rgba;
};

// The order of painting matters: the pink fills the whole card and the cream covers all but its
// outer 8 pixels, which leaves the border. The badge and its triangle follow on top.
eng::Image cardImage() {
    Canvas canvas(kCardWidth, kCardHeight);
    const float halfWidth = kCardWidth / 2.0f;
    const float halfHeight = kCardHeight / 2.0f;
    canvas.paint(kBorderPink, [&](float x, float y) {
        return roundedRectDistance(x - halfWidth, y - halfHeight, halfWidth, halfHeight, kCardCorner);
    });
    canvas.paint(kCardCream, [&](float x, float y) {
        // The corner shrinks with the card, from 40 to 32, so both roundings share their centres
        // and the border keeps its width round the corners.
        return roundedRectDistance(x - halfWidth, y - halfHeight, halfWidth - kCardBorder, halfHeight - kCardBorder,
                                   kCardCorner - kCardBorder);
    });
    canvas.paint(kBadgeBlue,
                 [&](float x, float y) { return std::hypot(x - halfWidth, y - kBadgeCentreY) - kBadgeRadius; });
    canvas.paint(
        kWhite, [&](float x, float y) { return playTriangleDistance(x - halfWidth, y - kBadgeCentreY, kBadgeRadius); });
    return canvas.toImage();
}

// One opaque black pixel is enough: init stretches it over the screen and sets how dark it looks.
eng::Image dimImage() {
    return eng::Image(1, 1, {0, 0, 0, 255}, true);
}

// Returns null, with nothing added to the parent, when the label cannot be made; the card then
// simply lacks that text.
eng::Label* addLabel(eng::Node& parent, const std::string& text, float size, const eng::Vec2& position) {
    eng::Label* label = eng::Label::createWithTTF(text, kFont, size);
    if (label != nullptr) {
        label->setTextColor(kTextPurple);
        label->setPosition(position);
        parent.addChild(label);
    }
    return label;
}

}  // namespace

VideoStandIn* VideoStandIn::create(int seconds) {
    return eng::create<VideoStandIn>(seconds);
}

bool VideoStandIn::init(int seconds) {
    if (!eng::Layer::init()) {
        return false;
    }
    const eng::Size screen = eng::Director::kDesignSize;
    const eng::Vec2 centre(screen.width / 2.0f, screen.height / 2.0f);

    eng::Sprite* dim = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(dimImage()));
    eng::Sprite* card = eng::Sprite::createWithTexture(eng::Texture2D::createWithImage(cardImage()));
    // The layer is of no use without its pictures, so this fails init, while a missing label does
    // not.
    if (dim == nullptr || card == nullptr) {
        return false;
    }
    dim->setPosition(centre);
    // The picture is one pixel wide and high, so the screen's size in points is also its scale.
    dim->setScale(screen.width, screen.height);
    dim->setOpacity(kDimOpacity);
    addChild(dim);
    card->setPosition(centre);
    addChild(card);

    addLabel(*this, "Video", 46.0f, centre + eng::Vec2(0.0f, -12.0f));
    m_countdown = addLabel(*this, "", 72.0f, centre + eng::Vec2(0.0f, -92.0f));
    // Comes after m_countdown is set, because setSecondsLeft does nothing without the label.
    setSecondsLeft(seconds);
    return true;
}

void VideoStandIn::setSecondsLeft(int seconds) {
    const std::string text = std::to_string(seconds);
    // Asked every frame; a new text means drawing its letters anew.
    if (m_countdown != nullptr && m_countdown->getString() != text) {
        m_countdown->setString(text);
    }
}

}  // namespace desktop
