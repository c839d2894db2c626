/*
 * Shows a simulated particle system as a node: update() steps the emitter with a birth place that
 * depends on the position type, and draw() turns each living particle into one coloured, rotated
 * quad. The birth place and the drawing transform must agree on the space they use, so
 * currentBirthPlace() and the start of draw() have to be changed together. Blending and vertex
 * colours both hang on whether the texture has premultiplied alpha, which drawsPremultiplied()
 * answers for the two of them.
 */
#include "engine/fx/ParticleSystemQuad.h"

#include "engine/assets/FileUtils.h"
#include "engine/fx/ParticleConfigReader.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// Clamps before scaling, since a colour can drift slightly out of 0..1 as its rate is added up,
// and rounds to nearest: 0.5 becomes 128.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The linear part of an affine transform applied to an offset (no translation).
Vec2 transformOffset(const Mat4& t, const Vec2& v) {
    // The matrix is stored by columns: m[0] and m[1] say where the x axis goes, m[4] and m[5]
    // where the y axis goes.
    return {t.m[0] * v.x + t.m[4] * v.y, t.m[1] * v.x + t.m[5] * v.y};
}

}  // namespace

ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    m_texture = texture;
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return eng::create<ParticleSystemQuad>(plistFile);
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config, const std::string& name) {
    return eng::create<ParticleSystemQuad>(config, name);
}

bool ParticleSystemQuad::init(const std::string& plistFile) {
    const auto config = ParticleConfigReader::readFile(plistFile);
    // An unreadable description yields a default config with no places and no emission, so the
    // node is still created and simply draws nothing.
    return init(config.value_or(ParticleConfig{}), plistFile);
}

bool ParticleSystemQuad::init(const ParticleConfig& config, const std::string& name) {
    if (!Node::init()) {
        return false;
    }
    m_emitter = ParticleEmitter(config);
    setBlendFunc(config.blend);
    m_quads.reserve(static_cast<size_t>(std::max(0, config.maxParticles)));
    // The description's source position only sets where the node starts; a later setPosition() by
    // the owner replaces it.
    setPosition(config.sourcePosition);
    loadTexture(config, name);
    scheduleUpdate();
    return true;
}

void ParticleSystemQuad::loadTexture(const ParticleConfig& config, const std::string& name) {
    TextureCache* cache = TextureCache::getInstance();
    const std::string& file = config.textureFileName;
    // A file beside the description wins; the embedded copy stands in when the file is not shipped.
    if (!file.empty() && (config.textureImageData.empty() || FileUtils::getInstance().isFileExist(file))) {
        setTexture(cache->addImage(file));
    } else if (!config.textureImageData.empty()) {
        // Embedded images are cached under the file name they stand in for, or else under the
        // description's name plus a suffix. Two descriptions with different embedded images and no
        // file name therefore need different names, or the second would show the first one's
        // picture.
        const std::string key = file.empty() ? name + "#textureImageData" : file;
        Texture2D* texture = cache->getTextureForKey(key);
        // The cache is asked first, so further systems with the same key reuse the texture instead
        // of decoding the image again.
        setTexture(texture != nullptr ? texture : cache->addImageFromMemory(config.textureImageData, key));
    } else {
        setTexture(nullptr);
    }
}

void ParticleSystemQuad::stopSystem() {
    m_emitter.stop();
}

void ParticleSystemQuad::resetSystem() {
    m_emitter.reset();
}

// Gives the emitter's origin in the space where birth places stay fixed: the world, the parent, or
// the node itself, where it is always zero. Particles keep the value they were born with, so
// switching the type while some are in flight makes draw() read their old values in the wrong
// space.
Vec2 ParticleSystemQuad::currentBirthPlace() const {
    switch (m_positionType) {
        case ParticlePositionType::Free:
            return convertToWorldSpace(Vec2::ZERO);
        case ParticlePositionType::Relative:
            return getPosition();
        case ParticlePositionType::Grouped:
            break;
    }
    return Vec2::ZERO;
}

void ParticleSystemQuad::update(float dt) {
    m_emitter.update(dt, currentBirthPlace());
    // Removal comes last because it may release the last reference to this node, after which no
    // member may be touched.
    if (m_autoRemoveOnFinish && m_emitter.isFinished() && getParent() != nullptr) {
        removeFromParentAndCleanup(true);
    }
}

bool ParticleSystemQuad::drawsPremultiplied() const {
    // Plain squares without a texture count as premultiplied, so their vertex colours carry the
    // alpha already.
    return m_texture == nullptr || m_texture->hasPremultipliedAlpha();
}

// Worked out anew for each draw that has particles, so a changed texture or blend function takes
// effect on the next one.
void ParticleSystemQuad::updateDrawState() {
    BlendFunc blend = getBlendFunc();
    // Descriptions are written for straight colours. Our textures and vertex colours are premultiplied, which
    // already applies alpha once: a source factor of alpha becomes one, and the look stays what was authored.
    if (drawsPremultiplied() && blend.src == BlendFactor::SrcAlpha) {
        blend.src = BlendFactor::One;
    }
    // Without a texture there is nothing to sample, so the solid colour program replaces the
    // node's own.
    GLProgramState* state = m_texture != nullptr
                                ? getGLProgramState()
                                : GLProgramState::getOrCreateWithGLProgram(
                                      GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SOLID_COLOR));
    m_drawState = DrawState{m_texture.get(), state, blend};
}

void ParticleSystemQuad::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    const auto& particles = m_emitter.getParticles();
    if (particles.empty()) {
        return;
    }
    updateDrawState();
    if (m_drawState.programState == nullptr) {
        return;
    }

    // Birth places are measured in the world (free), in the parent (relative) or here (grouped, always zero);
    // this brings them into the space the renderer is drawing in.
    Mat4 birthToDrawn = transform;
    // The stored point is first brought into this node's space, then drawn with its transform.
    // With an unrotated, unscaled node now at world x 100, a particle born when it stood at 80
    // gets -20 here and so stays at 80.
    if (m_positionType == ParticlePositionType::Free) {
        birthToDrawn = transform * getWorldToNodeTransform();
    } else if (m_positionType == ParticlePositionType::Relative) {
        birthToDrawn = transform * getParentToNodeTransform();
    }

    const bool premultiplied = drawsPremultiplied();
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.0f;
    // Clearing keeps the storage, so the buffer reserved in init() is reused from frame to frame.
    m_quads.clear();
    for (const Particle& p : particles) {
        const float alpha = std::clamp(p.color.a, 0.0f, 1.0f) * opacity;
        // With alpha 0.5 and half opacity the final alpha is 0.25. Full red is then stored as 64
        // for a premultiplied texture, but as 255 for a straight one, where blending applies the
        // alpha.
        const float tint = premultiplied ? alpha : 1.0f;
        const Color4B color{channel(p.color.r * tint), channel(p.color.g * tint), channel(p.color.b * tint),
                            channel(alpha)};

        const float half = p.size * 0.5f;
        // Clockwise spin: the square's right edge turns towards -y.
        const float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
        // These are half edges, measured from the centre. At 90 degrees right becomes (0, -half)
        // and up becomes (half, 0).
        const Vec2 right = Vec2{std::cos(radians), -std::sin(radians)} * half;
        const Vec2 up = Vec2{std::sin(radians), std::cos(radians)} * half;
        // The birth place is a point and takes the translation, while the travelled offset takes
        // only rotation and scale; translating both would count the node's position twice.
        const Vec2 centre = birthToDrawn.transformPoint(p.birthPlace) + transformOffset(transform, p.position);
        const Vec2 r = transformOffset(transform, right);
        const Vec2 u = transformOffset(transform, up);

        Quad& q = m_quads.emplace_back();
        const auto corner = [&](Vertex& v, const Vec2& at, float texU, float texV) {
            v.x = at.x;
            v.y = at.y;
            v.color = color;
            v.u = texU;
            v.v = texV;
        };
        // Texture v runs downwards, so the top corners take 0 and the image stands upright.
        corner(q.topLeft, centre - r + u, 0.0f, 0.0f);
        corner(q.bottomLeft, centre - r - u, 0.0f, 1.0f);
        corner(q.topRight, centre + r + u, 1.0f, 0.0f);
        corner(q.bottomRight, centre + r - u, 1.0f, 1.0f);
    }
    // All particles share one draw state and one z order, so a single call passes them in the
    // order the emitter holds them. That order can change when a dead particle is replaced.
    renderer.addQuads(m_drawState, getGlobalZOrder(), m_quads.data(), m_quads.size());
}

}  // namespace eng
