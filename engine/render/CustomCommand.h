#pragma once

#include <functional>

namespace eng {

// A callback the renderer runs at its place in the draw order, after everything queued before it has been drawn
// into the current target. The callback may call GL directly (the renderer sets its own state again afterwards).
// The renderer copies the callback when the command is added, so the command object can be reused at once.
class CustomCommand final {
public:
    void init(float globalZOrder) { m_globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return m_globalZOrder; }

    std::function<void()> func;

private:
    float m_globalZOrder = 0.0f;
};

}  // namespace eng
