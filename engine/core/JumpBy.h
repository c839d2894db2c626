#pragma once

#include "engine/core/MoveBy.h"

namespace eng {

// Hops `jumps` times along an offset in points, each hop `height` points high. Like MoveBy, each step adds its
// change to the current position, so positions set by the game meanwhile are kept.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);

    bool init(float duration, const Vec2& delta, float height, int jumps);

protected:
    Vec2 positionAt(float t) const override;

private:
    float m_height = 0.0f;
    int m_jumps = 1;
};

}  // namespace eng
