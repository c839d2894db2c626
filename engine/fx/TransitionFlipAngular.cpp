#include "engine/fx/TransitionFlipAngular.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

struct Vec3 {
    float x;
    float y;
    float z;
};

// The eye sits where a 60 degree vertical field of view just takes in the design height at depth 0.
float eyeDistance() {
    return Director::kDesignSize.height * 0.5f / std::tan(std::numbers::pi_v<float> / 6.0f);
}

Vec2 centre() {
    return {Director::kDesignSize.width * 0.5f, Director::kDesignSize.height * 0.5f};
}

// The picture's turn in radians: the outgoing scene 0 -> 90 degrees, the incoming one -90 -> 0.
float turnAt(float progress) {
    const float halfTurn = std::numbers::pi_v<float> * 0.5f;
    return progress < 0.5f ? progress * 2.0f * halfTurn : (progress * 2.0f - 2.0f) * halfTurn;
}

// Turns a point of the flat picture (design points) about the axis (k, k, 0) through the centre, by Rodrigues'
// formula; with the point at depth 0 the cross product with the axis only has a depth part.
Vec3 turn(const Vec2& point, float radians) {
    const float k = std::numbers::sqrt2_v<float> * 0.5f;
    const Vec2 c = centre();
    const Vec2 v = point - c;
    const float cosA = std::cos(radians);
    const float along = k * (v.x + v.y) * (1.0f - cosA);
    return {c.x + v.x * cosA + k * along, c.y + v.y * cosA + k * along, k * (v.y - v.x) * std::sin(radians)};
}

// Points with depth (z towards the eye) to clip space: a perspective divide about the screen centre, then the
// renderer's own projection, so that depth 0 lands exactly where it would without perspective.
Mat4 perspectiveProjection(const Mat4& designProjection) {
    const float e = eyeDistance();
    const Vec2 c = centre();
    Mat4 p;
    // Column-major: m[column * 4 + row]. x' = e x - cx z, y' = e y - cy z, z' = 0, w = e - z.
    p.m[0] = e;
    p.m[5] = e;
    p.m[8] = -c.x;
    p.m[9] = -c.y;
    p.m[10] = 0.0f;
    p.m[11] = -1.0f;
    p.m[15] = e;
    return designProjection * p;
}

}  // namespace

TransitionFlipAngular* TransitionFlipAngular::create(float durationSeconds, Scene* inScene) {
    return eng::create<TransitionFlipAngular>(durationSeconds, inScene);
}

void TransitionFlipAngular::drawScenes(Renderer& renderer, float progress, uint32_t flags) {
    Scene* shown = progress < 0.5f ? getOutScene() : getInScene();
    RenderTexture* picture = drawIntoPicture(shown, renderer, flags);
    if (picture == nullptr) {
        visitScene(shown, renderer, flags);
        return;
    }
    const Size size = Director::kDesignSize;
    const std::array<Vec2, 4> corners{Vec2{0.0f, 0.0f}, Vec2{size.width, 0.0f}, Vec2{0.0f, size.height},
                                      Vec2{size.width, size.height}};
    const float radians = turnAt(progress);
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 p = turn(corners[i], radians);
        // The picture's rows run from the bottom up: v follows y.
        m_vertices[i] = Vertex{p.x, p.y, p.z, Color4B::WHITE, corners[i].x / size.width, corners[i].y / size.height};
    }
    static constexpr uint16_t kIndices[] = {0, 1, 2, 2, 1, 3};
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR);
    m_drawState = DrawState{picture->getTexture(), GLProgramState::getOrCreateWithGLProgram(program),
                            BlendFunc::ALPHA_PREMULTIPLIED};
    renderer.addTriangles(m_drawState, getGlobalZOrder(), m_vertices.data(), m_vertices.size(), kIndices, 6,
                          perspectiveProjection(renderer.getDesignProjection()));
}

}  // namespace eng
