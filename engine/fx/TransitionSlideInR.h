#pragma once

#include "engine/fx/TransitionScene.h"

namespace eng {

// The incoming scene slides in from the right over the outgoing one, slowing down as it arrives.
class TransitionSlideInR final : public TransitionScene {
public:
    static TransitionSlideInR* create(float durationSeconds, Scene* inScene);

protected:
    void drawScenes(Renderer& renderer, float progress, uint32_t flags) override;
    void startEffect() override;
    void updateEffect(float progress) override;
    void finishEffect() override;

private:
    // Where the incoming scene stands when it has arrived.
    Vec2 m_restingPosition;
};

}  // namespace eng
