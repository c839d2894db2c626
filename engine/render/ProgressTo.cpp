/*
 * Moves a progress timer's percentage from its value at the start of the action to a given one;
 * other kinds of node are left alone.
 */
#include "engine/render/ProgressTo.h"

#include "engine/render/ProgressTimer.h"

namespace eng {

ProgressTo* ProgressTo::create(float durationSeconds, float percentage) {
    return eng::create<ProgressTo>(durationSeconds, percentage);
}

bool ProgressTo::init(float durationSeconds, float percentage) {
    m_to = percentage;
    return ActionInterval::init(durationSeconds);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) {
        // Read here and not in init(), because the percentage may change between creation and
        // start.
        m_from = timer->getPercentage();
    }
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) {
        timer->setPercentage(t >= 1.0f ? m_to : m_from + (m_to - m_from) * t);
    }
}

}  // namespace eng
