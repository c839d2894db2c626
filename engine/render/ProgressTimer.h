#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/ShadedNode.h"
#include "engine/render/Vertex.h"

namespace eng {

class Sprite;

// Shows part of a sprite's image by a percentage 0..100:
// - Radial: a sector swept clockwise from 12 o'clock about the midpoint.
// - Bar: a rectangle that grows from the midpoint; the change rate says how much each axis takes part
//   ((1, 0) grows only across, (0, 1) only up; the other axis stays full).
// Content size is the sprite's; the sprite's own position, scale and rotation are not used. Colour and opacity of
// the timer tint the sprite's image on top of the sprite's own.
class ProgressTimer final : public ShadedNode {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // Normalised within the image (0..1 each, clamped); (0.5, 0.5) by default.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // 0..1 per axis, clamped; (1, 1) by default.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

    using ShadedNode::init;
    bool init(Sprite* sprite);

private:
    // A point of the image given in 0..1 of the sprite's quad, with its position and texture coordinates.
    Vertex vertexAt(float s, float t, const Mat4& transform, const Color4B& color) const;
    void drawRadial(Renderer& renderer, const Mat4& transform, const Color4B& color);
    void drawBar(Renderer& renderer, const Mat4& transform, const Color4B& color);

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0.0f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 1.0f};
};

}  // namespace eng
