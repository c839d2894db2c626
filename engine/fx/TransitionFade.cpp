/*
 * Draws one scene per frame, the outgoing one before the half-way point and the incoming one from
 * there on, under a screen-sized quad of the fade colour. The quad is fully opaque at the moment
 * the scenes swap, which hides the cut. Timing and the hand-over belong to the base class; the
 * drawing here depends only on the progress it is given.
 */
#include "engine/fx/TransitionFade.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace eng {

TransitionFade* TransitionFade::create(float durationSeconds, Scene* inScene) {
    return create(durationSeconds, inScene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float durationSeconds, Scene* inScene, const Color3B& color) {
    return eng::create<TransitionFade>(durationSeconds, inScene, color);
}

// The base goes first because it refuses a null incoming scene; the colour is stored only when it
// succeeds.
bool TransitionFade::init(float durationSeconds, Scene* inScene, const Color3B& color) {
    if (!TransitionScene::init(durationSeconds, inScene)) {
        return false;
    }
    m_fadeColor = color;
    return true;
}

void TransitionFade::drawScenes(Renderer& renderer, float progress, uint32_t flags) {
    const bool firstHalf = progress < 0.5f;
    visitScene(firstHalf ? getOutScene() : getInScene(), renderer, flags);

    // Opaque at the half-way point, clear at both ends.
    const float cover = firstHalf ? progress * 2.0f : (1.0f - progress) * 2.0f;
    const auto alpha = static_cast<uint8_t>(std::lround(cover * 255.0f));
    if (alpha == 0) {
        return;
    }
    // The blend function expects colour already multiplied by alpha, and adding 127 rounds the
    // division to nearest. At progress 0.25 the cover is 0.5 and alpha 128, so a channel of 200
    // becomes (25600 + 127) / 255 = 100.
    const auto premultiply = [alpha](uint8_t channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
    const Color4B color{premultiply(m_fadeColor.r), premultiply(m_fadeColor.g), premultiply(m_fadeColor.b), alpha};
    const Size size = Director::kDesignSize;
    Quad quad;
    quad.topLeft = Vertex{0.0f, size.height, 0.0f, color, 0.0f, 0.0f};
    quad.bottomLeft = Vertex{0.0f, 0.0f, 0.0f, color, 0.0f, 1.0f};
    quad.topRight = Vertex{size.width, size.height, 0.0f, color, 1.0f, 0.0f};
    quad.bottomRight = Vertex{size.width, 0.0f, 0.0f, color, 1.0f, 1.0f};
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SOLID_COLOR);
    m_drawState = DrawState{nullptr, GLProgramState::getOrCreateWithGLProgram(program), BlendFunc::ALPHA_PREMULTIPLIED};
    renderer.addQuad(m_drawState, getGlobalZOrder(), quad);
}

}  // namespace eng
