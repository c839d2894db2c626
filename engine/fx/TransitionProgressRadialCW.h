#pragma once

#include "engine/fx/TransitionScene.h"
#include "engine/render/DrawState.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <vector>

namespace eng {

// The incoming scene is uncovered by a hand sweeping clockwise from 12 o'clock about the centre of the screen,
// the outgoing scene still showing on the part the hand has not passed.
class TransitionProgressRadialCW final : public TransitionScene {
public:
    static TransitionProgressRadialCW* create(float durationSeconds, Scene* inScene);

protected:
    void drawScenes(Renderer& renderer, float progress, uint32_t flags) override;

private:
    void buildFan(float progress);

    DrawState m_drawState;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
};

}  // namespace eng
