/*
 * Animates by moving the incoming scene itself, so drawing only has to visit the outgoing scene
 * and then the incoming one above it. startEffect must run first, since the later steps work from
 * the position it saves.
 */
#include "engine/fx/TransitionSlideInR.h"

#include "engine/core/Director.h"

namespace eng {

TransitionSlideInR* TransitionSlideInR::create(float durationSeconds, Scene* inScene) {
    return eng::create<TransitionSlideInR>(durationSeconds, inScene);
}

void TransitionSlideInR::startEffect() {
    m_restingPosition = getInScene()->getPosition();
    updateEffect(0.0f);
}

void TransitionSlideInR::updateEffect(float progress) {
    // Ease out: fast from the edge, gentle on arrival.
    const float remaining = (1.0f - progress) * (1.0f - progress);
    // At progress 0.5 a quarter of the width remains.
    getInScene()->setPosition(m_restingPosition + Vec2(Director::kDesignSize.width * remaining, 0.0f));
}

void TransitionSlideInR::finishEffect() {
    getInScene()->setPosition(m_restingPosition);
}

void TransitionSlideInR::drawScenes(Renderer& renderer, float, uint32_t flags) {
    visitScene(getOutScene(), renderer, flags);
    visitScene(getInScene(), renderer, flags);
}

}  // namespace eng
