#pragma once

#include "engine/core/MoveBy.h"

namespace eng {

// Moves to a position in the parent's space, ending exactly there unless the game moved the node meanwhile
// (that change is kept on top).
class MoveTo final : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);

    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;

protected:
    Vec2 positionAt(float t) const override;

private:
    Vec2 m_end;
};

}  // namespace eng
