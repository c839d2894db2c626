/*
 * Toggles visibility from progress alone; init raises a count below 1 to 1, which keeps the slice
 * finite.
 */
#include "engine/core/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace eng {

Blink* Blink::create(float duration, int blinks) {
    return eng::create<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks) {
    m_blinks = std::max(blinks, 1);
    return ActionInterval::init(duration);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_wasVisible = target->isVisible();
}

void Blink::update(float t) {
    if (m_target == nullptr) return;
    const float slice = 1.0f / static_cast<float>(m_blinks);
    // Each slice is hidden first: with 2 blinks, t = 0.2 hides and t = 0.3 shows. At t = 1 the
    // node is hidden until stop().
    m_target->setVisible(std::fmod(t, slice) > slice * 0.5f);
}

void Blink::stop() {
    if (m_target != nullptr) m_target->setVisible(m_wasVisible);
    ActionInterval::stop();
}

}  // namespace eng
