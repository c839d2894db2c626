/*
 * Blends a slot's colour between the two keys around the given time, each channel alike, alpha
 * included. Before the first key the slot gets its setup colour.
 */
#include "engine/skeleton/ColorTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace eng {

// Time and colour are added together so that one index serves both lists; keys must come in rising
// time.
void ColorTimeline::addKey(float time, const Color4F& color, const Curve& curve) {
    addKeyTime(time, curve);
    m_colors.push_back(color);
}

void ColorTimeline::apply(Skeleton& skeleton, float time) const {
    const int key = keyAt(time);
    if (key < 0) {
        setToSetupPose(skeleton);
        return;
    }
    const size_t k = size_t(key);
    Color4F color = m_colors[k];
    // The last key has nothing to blend towards, so its colour holds.
    if (k + 1 < m_colors.size()) {
        const float t = progress(key, time);
        const Color4F& next = m_colors[k + 1];
        color.r += (next.r - color.r) * t;
        color.g += (next.g - color.g) * t;
        color.b += (next.b - color.b) * t;
        color.a += (next.a - color.a) * t;
    }
    skeleton.getSlots()[size_t(m_slotIndex)].setColor(color);
}

void ColorTimeline::setToSetupPose(Skeleton& skeleton) const {
    Slot& slot = skeleton.getSlots()[size_t(m_slotIndex)];
    slot.setColor(slot.getData().color);
}

}  // namespace eng
