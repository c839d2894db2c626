/*
 * Keeps the absolute points and turns them into offsets at each start, so a rerun from elsewhere
 * still fits.
 */
#include "engine/core/BezierTo.h"

#include "engine/core/Node.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return eng::create<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    m_absolute = config;
    return BezierBy::init(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    setConfig({m_absolute.controlPoint_1 - start, m_absolute.controlPoint_2 - start, m_absolute.endPosition - start});
}

// Returning the stored end avoids the rounding of start + (end - start).
Vec2 BezierTo::positionAt(float t) const {
    return t >= 1.0f ? m_absolute.endPosition : BezierBy::positionAt(t);
}

}  // namespace eng
