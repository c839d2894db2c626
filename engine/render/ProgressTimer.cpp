/*
 * Draws part of a sprite's image by building fresh geometry on each draw from the percentage, the
 * midpoint and the type. The setters only store clamped values, so the geometry code can count on
 * 0..100 and 0..1. draw() rejects cases with nothing to show, works out one colour for the whole
 * shape and hands over to the bar or the radial path. Both work in 0..1 coordinates of the image
 * and turn them into positions and texture coordinates through vertexAt(), which needs a sprite to
 * be set.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

// Clockwise angle from 12 o'clock, in radians 0..2pi, of a direction.
float clockAngle(float dx, float dy) {
    // With dx as the first argument the angle starts at the y axis and grows clockwise: (0, 1)
    // gives 0 and (1, 0) gives pi/2.
    float angle = std::atan2(dx, dy);
    if (angle < 0.0f) {
        // atan2 returns negative angles for the left half; (-1, 0) gives -pi/2, which becomes
        // 3pi/2 here.
        angle += kFullTurn;
    }
    return angle;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return eng::create<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* sprite) {
    if (!ShadedNode::init()) {
        return false;
    }
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    m_midpoint = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f));
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // The size is taken over at this moment; a null sprite leaves an empty size, and draw() then
    // returns early.
    setContentSize(sprite != nullptr ? sprite->getContentSize() : Size::ZERO);
}

// Blends the four corners of the sprite's quad, first across by s and then up by t. Position and
// texture coordinates use the same weights, so a cut-off part shows its own piece of the image
// instead of a squeezed whole. The corners' own colours are ignored in favour of the given one.
Vertex ProgressTimer::vertexAt(float s, float t, const Mat4& transform, const Color4B& color) const {
    const Quad& quad = m_sprite->getLocalQuad();
    auto mix = [s, t](float bottomLeft, float bottomRight, float topLeft, float topRight) {
        return lerp(lerp(bottomLeft, bottomRight, s), lerp(topLeft, topRight, s), t);
    };
    Vertex vertex;
    const Vec2 local(mix(quad.bottomLeft.x, quad.bottomRight.x, quad.topLeft.x, quad.topRight.x),
                     mix(quad.bottomLeft.y, quad.bottomRight.y, quad.topLeft.y, quad.topRight.y));
    const Vec2 world = transform.transformPoint(local);
    vertex.x = world.x;
    vertex.y = world.y;
    vertex.u = mix(quad.bottomLeft.u, quad.bottomRight.u, quad.topLeft.u, quad.topRight.u);
    vertex.v = mix(quad.bottomLeft.v, quad.bottomRight.v, quad.topLeft.v, quad.topRight.v);
    vertex.color = color;
    return vertex;
}

void ProgressTimer::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    // The drawing code below dereferences the sprite and its texture without asking again.
    if (!m_sprite || m_sprite->getTexture() == nullptr || m_percentage <= 0.0f) {
        return;
    }
    // What it draws stays within its sprite's rectangle: one parked off the screen costs no draw call.
    if (renderer.isCollectingForScreen()) {
        const Quad& whole = m_sprite->getLocalQuad();
        // Two opposite corners are enough for the bounds; taking min and max keeps the width and
        // height from going negative whichever way round the corners lie.
        const Vec2 low(std::min(whole.bottomLeft.x, whole.topRight.x), std::min(whole.bottomLeft.y, whole.topRight.y));
        const Vec2 high(std::max(whole.bottomLeft.x, whole.topRight.x), std::max(whole.bottomLeft.y, whole.topRight.y));
        const Rect local(low.x, low.y, high.x - low.x, high.y - low.y);
        if (!transform.transformRect(local).intersectsRect(renderer.getScreenRect())) {
            return;
        }
    }
    const Color3B own = getDisplayedColor();
    const Color3B image = m_sprite->getDisplayedColor();
    // Integer product of two 0..255 values brought back to that range: 128 and 128 give 64.
    const unsigned opacity = getDisplayedOpacity() * m_sprite->getDisplayedOpacity() / 255;
    const bool premultiplied = m_sprite->getTexture()->hasPremultipliedAlpha();
    auto channel = [&](unsigned a, unsigned b) {
        const unsigned value = a * b / 255;
        // For a premultiplied texture the colour must carry the opacity too, or a fading image
        // would stay too bright. A channel of 200 at opacity 128 becomes 100; otherwise it stays
        // 200 and only alpha fades.
        return static_cast<uint8_t>(premultiplied ? value * opacity / 255 : value);
    };
    const Color4B color(channel(own.r, image.r), channel(own.g, image.g), channel(own.b, image.b),
                        static_cast<uint8_t>(opacity));
    if (m_type == Type::Radial) {
        drawRadial(renderer, transform, color);
    } else {
        drawBar(renderer, transform, color);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Mat4& transform, const Color4B& color) {
    const float progress = m_percentage / 100.0f;
    // A rate of 1 follows the progress and a rate of 0 keeps the axis full. A rate of 0.5 at 40%
    // gives 0.5 * 0.4 + 0.5 = 0.7.
    const float extentX = m_barChangeRate.x * progress + (1.0f - m_barChangeRate.x);
    const float extentY = m_barChangeRate.y * progress + (1.0f - m_barChangeRate.y);
    if (extentX <= 0.0f || extentY <= 0.0f) {
        return;
    }
    // The bar grows from the midpoint: a midpoint of 0 grows away from the left (bottom) edge, 1 towards it.
    const float s0 = m_midpoint.x * (1.0f - extentX);
    const float t0 = m_midpoint.y * (1.0f - extentY);
    // With a midpoint of 0.5 and an extent of 0.4 the span runs from 0.3 to 0.7.
    const float s1 = s0 + extentX;
    const float t1 = t0 + extentY;
    Quad quad;
    quad.bottomLeft = vertexAt(s0, t0, transform, color);
    quad.bottomRight = vertexAt(s1, t0, transform, color);
    quad.topLeft = vertexAt(s0, t1, transform, color);
    quad.topRight = vertexAt(s1, t1, transform, color);
    renderer.addQuad(DrawState{m_sprite->getTexture(), getGLProgramState(), getBlendFunc()}, getGlobalZOrder(), quad);
}

void ProgressTimer::drawRadial(Renderer& renderer, const Mat4& transform, const Color4B& color) {
    // 25% is a sweep of pi/2, which ends at 3 o'clock.
    const float sweep = m_percentage / 100.0f * kFullTurn;
    const Vec2 centre = m_midpoint;
    // The outline from 12 o'clock clockwise to the end of the sweep, in 0..1 of the image.
    std::vector<Vec2> outline{Vec2(centre.x, 1.0f)};
    // Clockwise from the top right: seen from a midpoint inside the image their angles rise in
    // this order, so the corners kept below already follow the outline.
    const Vec2 corners[4] = {Vec2(1.0f, 1.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(0.0f, 1.0f)};
    for (size_t i = 0; i < 4; ++i) {
        float angle = clockAngle(corners[i].x - centre.x, corners[i].y - centre.y);
        // The top-left corner closes the turn: straight above the centre it lies at a full turn, not at 0.
        if (i == 3 && angle == 0.0f) {
            angle = kFullTurn;
        }
        // A corner lying exactly at the sweep is left out, because the end point added after the
        // loop falls on it.
        if (angle < sweep) {
            outline.push_back(corners[i]);
        }
    }
    // Sine for x and cosine for y match clockAngle(): 0 points up and pi/2 points right.
    const Vec2 direction(std::sin(sweep), std::cos(sweep));
    // Distance along the direction to the nearest edge of the image. Each axis offers the edge it
    // is heading for and the smaller distance wins; a component close to zero is skipped, as
    // dividing by it would give a huge or undefined value. The direction has length 1, so at least
    // one axis takes part. From the middle at 25% the reach is 0.5 and the end point is (1, 0.5).
    float reach = std::numeric_limits<float>::max();
    if (direction.x > 1e-6f) {
        reach = std::min(reach, (1.0f - centre.x) / direction.x);
    } else if (direction.x < -1e-6f) {
        reach = std::min(reach, -centre.x / direction.x);
    }
    if (direction.y > 1e-6f) {
        reach = std::min(reach, (1.0f - centre.y) / direction.y);
    } else if (direction.y < -1e-6f) {
        reach = std::min(reach, -centre.y / direction.y);
    }
    outline.push_back(centre + direction * reach);

    std::vector<Vertex> vertices;
    vertices.reserve(outline.size() + 1);
    // Vertex 0 is the hub that all triangles of the fan share.
    vertices.push_back(vertexAt(centre.x, centre.y, transform, color));
    for (const Vec2& point : outline) {
        // Rounding in the reach can put the end point slightly past the edge; clamping keeps it
        // from sampling outside the image.
        vertices.push_back(
            vertexAt(std::clamp(point.x, 0.0f, 1.0f), std::clamp(point.y, 0.0f, 1.0f), transform, color));
    }
    std::vector<uint16_t> indices;
    // Joins each pair of neighbouring outline points to the hub. At 25% from the middle the
    // outline is (0.5, 1), (1, 1), (1, 0.5), which gives the triangles (0, 1, 2) and (0, 2, 3).
    for (uint16_t i = 1; static_cast<size_t>(i) + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, i, static_cast<uint16_t>(i + 1)});
    }
    renderer.addTriangles(DrawState{m_sprite->getTexture(), getGLProgramState(), getBlendFunc()}, getGlobalZOrder(),
                          vertices.data(), vertices.size(), indices.data(), indices.size());
}

}  // namespace eng
