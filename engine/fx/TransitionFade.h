#pragma once

#include "engine/fx/TransitionScene.h"
#include "engine/render/DrawState.h"

namespace eng {

// The outgoing scene fades into a colour over the first half, the incoming scene out of it over the second.
class TransitionFade final : public TransitionScene {
public:
    // Through black.
    static TransitionFade* create(float durationSeconds, Scene* inScene);
    static TransitionFade* create(float durationSeconds, Scene* inScene, const Color3B& color);

    using TransitionScene::init;
    bool init(float durationSeconds, Scene* inScene, const Color3B& color);

protected:
    void drawScenes(Renderer& renderer, float progress, uint32_t flags) override;

private:
    Color3B m_fadeColor = Color3B::BLACK;
    DrawState m_drawState;
};

}  // namespace eng
