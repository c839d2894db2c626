/*
 * Moves a progress timer's percentage in a straight line between two values fixed at init, and
 * does nothing when the target is another kind of node.
 */
#include "engine/render/ProgressFromTo.h"

#include "engine/render/ProgressTimer.h"

namespace eng {

ProgressFromTo* ProgressFromTo::create(float durationSeconds, float fromPercentage, float toPercentage) {
    return eng::create<ProgressFromTo>(durationSeconds, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float durationSeconds, float fromPercentage, float toPercentage) {
    m_from = fromPercentage;
    m_to = toPercentage;
    return ActionInterval::init(durationSeconds);
}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) {
        // From t = 1 on the end value is written as given, so rounding cannot miss it.
        timer->setPercentage(t >= 1.0f ? m_to : m_from + (m_to - m_from) * t);
    }
}

}  // namespace eng
