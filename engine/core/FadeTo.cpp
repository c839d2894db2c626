/*
 * Interpolates a node's opacity from the value it has when the action starts to the one given at
 * init.
 */
#include "engine/core/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return eng::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_end = opacity;
    return ActionInterval::init(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target == nullptr) return;
    // The end value is set directly, so interpolation rounding cannot affect it.
    if (t >= 1.0f) {
        m_target->setOpacity(m_end);
        return;
    }
    // A t below 0 could leave the byte range, where the cast would be undefined.
    const float value = std::clamp(std::round(tween(m_start, m_end, t)), 0.0f, 255.0f);
    m_target->setOpacity(static_cast<uint8_t>(value));
}

}  // namespace eng
