#pragma once

#include "engine/fx/TransitionScene.h"
#include "engine/render/DrawState.h"
#include "engine/render/Vertex.h"

#include <array>

namespace eng {

// The outgoing scene turns away about a slanted axis (45 degrees, through the centre of the screen) seen in
// perspective until it is edge-on, then the incoming scene turns in the rest of the way.
class TransitionFlipAngular final : public TransitionScene {
public:
    static TransitionFlipAngular* create(float durationSeconds, Scene* inScene);

protected:
    void drawScenes(Renderer& renderer, float progress, uint32_t flags) override;

private:
    DrawState m_drawState;
    std::array<Vertex, 4> m_vertices;
};

}  // namespace eng
