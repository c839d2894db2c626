#pragma once

#include "engine/core/JumpBy.h"

namespace eng {

// Hops to a position in the parent's space, ending exactly there unless the game moved the node meanwhile.
class JumpTo final : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);

    bool init(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;

protected:
    Vec2 positionAt(float t) const override;

private:
    Vec2 m_end;
};

}  // namespace eng
