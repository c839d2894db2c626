#pragma once

#include "engine/core/Types.h"
#include "engine/fx/Particle.h"
#include "engine/fx/ParticleConfig.h"

#include <cstddef>
#include <vector>

namespace eng {

// The simulation of one particle system, free of nodes and drawing so that it can be stepped on its own.
// A new emitter is active: it emits at the configured rate until its duration runs out or it is stopped.
class ParticleEmitter final {
public:
    // An emitter of nothing, until it is given a description.
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleConfig config);

    // Advances by `dt` seconds. New particles are born at `birthPlace`, a point in whatever space the owner measures
    // the emitter in (see Particle); existing particles are not moved by it.
    void update(float dt, Vec2 birthPlace);

    // Stops emitting; the particles in flight live out their lives.
    void stop();
    // Removes every particle and starts emitting again from the beginning of the duration.
    void reset();

    bool isActive() const { return m_active; }
    // Neither emitting nor showing anything: a finished system.
    bool isFinished() const { return !m_active && m_particles.empty(); }
    std::size_t getParticleCount() const { return m_particles.size(); }
    const std::vector<Particle>& getParticles() const { return m_particles; }
    const ParticleConfig& getConfig() const { return m_config; }

private:
    void emit(Vec2 birthPlace);
    void initGravity(Particle& particle) const;
    void initRadial(Particle& particle) const;
    // False when the particle has died and must go.
    bool advance(Particle& particle, float dt) const;

    ParticleConfig m_config;
    std::vector<Particle> m_particles;
    bool m_active = true;
    float m_elapsed = 0.0f;      // seconds since the last reset
    float m_emitCounter = 0.0f;  // particles owed by the emission rate, fractional
};

}  // namespace eng
