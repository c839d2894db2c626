/*
 * Adds the curve's offset to the recorded start, so the start itself needs no term in the cubic.
 */
#include "engine/core/BezierBy.h"

namespace eng {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return eng::create<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    m_config = config;
    return MoveBy::init(duration, config.endPosition);
}

Vec2 BezierBy::positionAt(float t) const {
    if (t >= 1.0f) return getStartPosition() + m_config.endPosition;
    const float u = 1.0f - t;
    // At t = 0.5 the weights are 0.375, 0.375 and 0.125.
    const Vec2 offset = m_config.controlPoint_1 * (3.0f * t * u * u) + m_config.controlPoint_2 * (3.0f * t * t * u) +
                        m_config.endPosition * (t * t * t);
    return getStartPosition() + offset;
}

}  // namespace eng
