/*
 * Interpolates each axis separately between the scale found at the start and the stored end. The
 * start is read in startWithTarget(), not at creation, so changes made to the node before then
 * count.
 */
#include "engine/core/ScaleTo.h"

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return eng::create<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return eng::create<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    setEnd(scaleX, scaleY);
    return ActionInterval::init(duration);
}

void ScaleTo::setEnd(float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

// Both axes are set in one call, from the stored start and not from the node's current scale.
void ScaleTo::update(float t) {
    if (m_target == nullptr) return;
    m_target->setScale(tween(m_startX, m_endX, t), tween(m_startY, m_endY, t));
}

}  // namespace eng
