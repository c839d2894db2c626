/*
 * Drives the inner action by hand: the wrapper keeps the time and hands the inner update the
 * curved progress.
 */
#include "engine/core/ActionEase.h"

namespace eng {

ActionEase::~ActionEase() {
    if (m_inner != nullptr) m_inner->release();
}

bool ActionEase::init(ActionInterval* inner, easing::Curve curve, float rate) {
    if (inner == nullptr || curve == nullptr) return false;
    m_inner = inner;
    // Retained only after the null checks, so a failed init leaves nothing to release.
    m_inner->retain();
    m_curve = curve;
    m_rate = rate;
    return ActionInterval::init(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::update(float t) {
    m_inner->update(m_curve(t, m_rate));
}

void ActionEase::stop() {
    // Skips an inner action that never started or has already stopped.
    if (m_inner->getTarget() != nullptr) m_inner->stop();
    ActionInterval::stop();
}

}  // namespace eng
