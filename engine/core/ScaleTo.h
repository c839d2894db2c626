/*
 * Interpolates a node's scale and serves as the base for actions that work out their end only at
 * the start.
 */
#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Scales to the given factors, ending exactly on them.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    bool init(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // A subclass may call this after the base startWithTarget(), once getStartX() and getStartY()
    // hold the target's scale, and before the first update().
    void setEnd(float scaleX, float scaleY);
    float getStartX() const { return m_startX; }
    float getStartY() const { return m_startY; }

private:
    float m_startX = 1.0f;
    float m_startY = 1.0f;
    float m_endX = 1.0f;
    float m_endY = 1.0f;
};

}  // namespace eng
