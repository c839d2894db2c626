/*
 * Captures the outgoing scene in a picture, draws the incoming scene directly, then lays the part
 * of the picture not yet swept over it as a fan of triangles. The fan is rebuilt from the progress
 * on every drawn frame, reusing the vertex and index vectors. Without a picture the incoming scene
 * simply shows uncovered.
 */
#include "engine/fx/TransitionProgressRadialCW.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kFullTurn = 2.0f * std::numbers::pi_v<float>;

// Where the hand at `angle` (radians clockwise from 12 o'clock) meets the edge of the screen.
Vec2 edgePoint(float angle) {
    const Vec2 half{Director::kDesignSize.width * 0.5f, Director::kDesignSize.height * 0.5f};
    // Sine gives x and cosine y because the angle starts at 12 o'clock: 0 points up, a quarter
    // turn points right.
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const float toSide = std::abs(direction.x) > 1.0e-6f ? half.x / std::abs(direction.x) : 1.0e9f;
    const float toTopOrBottom = std::abs(direction.y) > 1.0e-6f ? half.y / std::abs(direction.y) : 1.0e9f;
    // The nearer edge is the one the hand hits first. A direction almost parallel to an edge pair
    // gets a huge distance instead of a division by zero, so the other pair wins.
    return half + direction * std::min(toSide, toTopOrBottom);
}

}  // namespace

TransitionProgressRadialCW* TransitionProgressRadialCW::create(float durationSeconds, Scene* inScene) {
    return eng::create<TransitionProgressRadialCW>(durationSeconds, inScene);
}

// At progress 0.5 the hand points straight down, so the outline is centre, bottom middle,
// bottom-left, top-left and top middle: five points, three triangles. At progress 0 it has seven
// points and five triangles, covering the whole screen.
void TransitionProgressRadialCW::buildFan(float progress) {
    const Size size = Director::kDesignSize;
    const Vec2 centre{size.width * 0.5f, size.height * 0.5f};
    const float cornerAngle = std::atan2(size.width * 0.5f, size.height * 0.5f);
    // The corners in clockwise order from 12 o'clock: top-right, bottom-right, bottom-left, top-left.
    const float cornerAngles[] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                                  std::numbers::pi_v<float> + cornerAngle, kFullTurn - cornerAngle};

    // The part still covered runs clockwise from the hand back round to 12 o'clock.
    const float hand = progress * kFullTurn;
    std::vector<Vec2> outline{centre, edgePoint(hand)};
    for (float corner : cornerAngles) {
        // A corner exactly under the hand is left out, since the hand's own edge point already
        // stands there.
        if (corner > hand) {
            outline.push_back(edgePoint(corner));
        }
    }
    outline.push_back(edgePoint(kFullTurn));

    m_vertices.clear();
    for (const Vec2& p : outline) {
        // The picture's rows run from the bottom up: v follows y.
        m_vertices.push_back(Vertex{p.x, p.y, 0.0f, Color4B::WHITE, p.x / size.width, p.y / size.height});
    }
    m_indices.clear();
    // Every triangle shares the centre, vertex 0, so n outline points give n - 2 triangles.
    for (uint16_t i = 1; i + 1 < static_cast<uint16_t>(outline.size()); ++i) {
        m_indices.insert(m_indices.end(), {0, i, static_cast<uint16_t>(i + 1)});
    }
}

void TransitionProgressRadialCW::drawScenes(Renderer& renderer, float progress, uint32_t flags) {
    RenderTexture* picture = drawIntoPicture(getOutScene(), renderer, flags);
    visitScene(getInScene(), renderer, flags);
    // At progress 1 the fan would have no area, so only the incoming scene is drawn.
    if (picture == nullptr || progress >= 1.0f) {
        return;
    }
    buildFan(progress);
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR);
    m_drawState = DrawState{picture->getTexture(), GLProgramState::getOrCreateWithGLProgram(program),
                            BlendFunc::ALPHA_PREMULTIPLIED};
    renderer.addTriangles(m_drawState, getGlobalZOrder(), m_vertices.data(), m_vertices.size(), m_indices.data(),
                          m_indices.size());
}

}  // namespace eng
