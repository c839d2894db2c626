#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Types.h"

namespace eng {

// Moves by an offset in points. Each step adds its share to the node's current position, so a position the game
// sets meanwhile (or another move) is kept.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);

    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    void setDelta(const Vec2& delta) { m_delta = delta; }
    // Where the move would be at progress t without changes made by others.
    virtual Vec2 positionAt(float t) const;
    const Vec2& getStartPosition() const { return m_start; }
    const Vec2& getDelta() const { return m_delta; }

private:
    Vec2 m_delta;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_othersOffset;
};

}  // namespace eng
