#pragma once

#include "engine/core/RefPtr.h"
#include "engine/fx/ParticleConfig.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticlePositionType.h"
#include "engine/render/DrawState.h"
#include "engine/render/Quad.h"
#include "engine/render/ShadedNode.h"

#include <string>
#include <vector>

namespace eng {

class Texture2D;

// A particle system node: each particle is a textured square, and all of them are drawn as one batch with the node's
// program and blend function (the description's blend until one is set).
// It starts emitting as soon as it runs (stop it at once to keep it quiet until a resetSystem()), and it sits at the
// description's source position until it is placed. Particles are measured in the node's own points and turn with it.
class ParticleSystemQuad final : public ShadedNode {
public:
    // From a particle .plist found through FileUtils. A missing or unreadable description gives a system that
    // never shows anything (logged), so a scene can use the node it asked for.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // From a description in memory; `name` keys its embedded texture and names it in the log.
    static ParticleSystemQuad* createWithConfig(const ParticleConfig& config, const std::string& name);

    void setPositionType(ParticlePositionType type) { m_positionType = type; }
    ParticlePositionType getPositionType() const { return m_positionType; }

    // Stops emitting; particles in flight live out their lives.
    void stopSystem();
    // Drops every particle and emits again from the start of the duration.
    void resetSystem();
    // Emitting.
    bool isActive() const { return m_emitter.isActive(); }
    size_t getParticleCount() const { return m_emitter.getParticleCount(); }
    // The most particles it holds at once.
    int getTotalParticles() const { return m_emitter.getConfig().maxParticles; }
    // Seconds of emission, ParticleConfig::kEndless for ever.
    float getDuration() const { return m_emitter.getConfig().duration; }

    // When on, the system removes itself from its parent once it has stopped and its last particle has died.
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemoveOnFinish = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }

    // The texture of the particles; null draws plain squares of their colour.
    Texture2D* getTexture() const { return m_texture.get(); }
    void setTexture(Texture2D* texture);

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

    ParticleSystemQuad();
    ~ParticleSystemQuad() override;
    using ShadedNode::init;
    bool init(const std::string& plistFile);
    bool init(const ParticleConfig& config, const std::string& name);

private:
    void loadTexture(const ParticleConfig& config, const std::string& name);
    // Where a particle born now starts, in the space its position type measures it in.
    Vec2 currentBirthPlace() const;
    void updateDrawState();
    bool drawsPremultiplied() const;

    ParticleEmitter m_emitter;
    ParticlePositionType m_positionType = ParticlePositionType::Free;
    bool m_autoRemoveOnFinish = false;
    RefPtr<Texture2D> m_texture;
    DrawState m_drawState;
    std::vector<Quad> m_quads;
};

}  // namespace eng
