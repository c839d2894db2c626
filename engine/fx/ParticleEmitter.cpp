/*
 * Simulates the particles of one system: each update() first creates the births owed by the
 * emission rate, then moves every particle, the newborn included, and removes the dead. emit()
 * draws a particle's random start and end values and turns each pair into a change per second, so
 * advance() only adds rates times dt and needs no memory of the end values. Gravity and radial
 * mode share life, colour, size and spin, and differ only in how the position is found. stop()
 * ends births but not movement, and only reset() makes a stopped emitter active again.
 */
#include "engine/fx/ParticleEmitter.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

// A base of 10 with a variance of 2 gives values from 8 to 12. A zero variance returns the base
// without drawing a random number.
float spread(float base, float variance) {
    return variance == 0.0f ? base : base + variance * random(-1.0f, 1.0f);
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

// Both ends of the colour change are clamped, so the rate between them is built from displayable
// values even when base plus variance leaves 0..1.
Color4F spreadColor(const Color4F& base, const Color4F& variance) {
    return {std::clamp(spread(base.r, variance.r), 0.0f, 1.0f), std::clamp(spread(base.g, variance.g), 0.0f, 1.0f),
            std::clamp(spread(base.b, variance.b), 0.0f, 1.0f), std::clamp(spread(base.a, variance.a), 0.0f, 1.0f)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleConfig config) : m_config(std::move(config)) {
    // A negative count would turn into an enormous size in the cast below.
    m_config.maxParticles = std::max(0, m_config.maxParticles);
    m_particles.reserve(static_cast<std::size_t>(m_config.maxParticles));
}

void ParticleEmitter::update(float dt, Vec2 birthPlace) {
    if (m_active && m_config.emissionRate > 0.0f) {
        const auto capacity = static_cast<std::size_t>(m_config.maxParticles);
        // While the pool is full nothing is added to the counter, so a full system does not save
        // up a burst for the moment places come free.
        if (m_particles.size() < capacity) {
            m_emitCounter += dt * m_config.emissionRate;
            // Only whole particles are born and the fraction is carried over. At 100 per second
            // and a dt of 0.016 the counter reaches 1.6: one is born and 0.6 stays, then 2.2 gives
            // two births and leaves about 0.2.
            const auto owed = static_cast<std::size_t>(m_emitCounter);
            const std::size_t count = std::min(capacity - m_particles.size(), owed);
            for (std::size_t i = 0; i < count; ++i) {
                emit(birthPlace);
            }
            // Subtracts the actual births, not those owed, so particles that found no place in
            // this step remain owed.
            m_emitCounter -= static_cast<float>(count);
        }
        m_elapsed += dt;
        // Tested after the births, so a duration of 0 still allows those of the first step.
        if (m_config.duration >= 0.0f && m_elapsed > m_config.duration) {
            stop();
        }
    }

    // Dead particles are replaced by the last one: order does not matter and removal stays constant time.
    for (std::size_t i = 0; i < m_particles.size();) {
        if (advance(m_particles[i], dt)) {
            ++i;
        } else {
            // The index stays put, because the particle moved into this place has not been
            // advanced yet in this step.
            m_particles[i] = m_particles.back();
            m_particles.pop_back();
        }
    }
}

void ParticleEmitter::stop() {
    m_active = false;
    m_emitCounter = 0.0f;
}

void ParticleEmitter::reset() {
    m_active = true;
    m_elapsed = 0.0f;
    m_emitCounter = 0.0f;
    m_particles.clear();
}

// The caller ensures there is a free place. The lifetime is drawn first because every rate below
// is divided by it.
void ParticleEmitter::emit(Vec2 birthPlace) {
    const ParticleConfig& c = m_config;
    Particle& p = m_particles.emplace_back();
    p.timeToLive = std::max(0.0f, spread(c.life, c.lifeVariance));
    p.birthPlace = birthPlace;
    p.position = {spread(0.0f, c.sourcePositionVariance.x), spread(0.0f, c.sourcePositionVariance.y)};

    // Rates are spread over the particle's life; a particle born dead gets none and goes on the next step.
    const float perSecond = p.timeToLive > 0.0f ? 1.0f / p.timeToLive : 0.0f;

    p.color = spreadColor(c.startColor, c.startColorVariance);
    const Color4F end = spreadColor(c.finishColor, c.finishColorVariance);
    // Red going from 1 to 0 over a life of 2 seconds changes by -0.5 per second.
    p.colorPerSecond = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                        (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};

    p.size = std::max(0.0f, spread(c.startSize, c.startSizeVariance));
    // An exact comparison is right here, since -1 is a marker that is stored and never computed.
    // The rate then keeps its default of zero.
    if (c.finishSize != ParticleConfig::kSameAsStart) {
        const float endSize = std::max(0.0f, spread(c.finishSize, c.finishSizeVariance));
        p.sizePerSecond = (endSize - p.size) * perSecond;
    }

    p.rotation = spread(c.startSpin, c.startSpinVariance);
    p.rotationPerSecond = (spread(c.endSpin, c.endSpinVariance) - p.rotation) * perSecond;

    if (c.emitterMode == EmitterMode::Gravity) {
        initGravity(p);
    } else {
        initRadial(p);
    }
}

void ParticleEmitter::initGravity(Particle& p) const {
    const float direction = radians(spread(m_config.angle, m_config.angleVariance));
    const float speed = spread(m_config.speed, m_config.speedVariance);
    // An angle of 0 launches along +x and 90 along +y. A negative speed launches the opposite way.
    p.velocity = Vec2{std::cos(direction), std::sin(direction)} * speed;
    p.radialAcceleration = spread(m_config.radialAcceleration, m_config.radialAccelerationVariance);
    p.tangentialAcceleration = spread(m_config.tangentialAcceleration, m_config.tangentialAccelerationVariance);
}

void ParticleEmitter::initRadial(Particle& p) const {
    const float perSecond = p.timeToLive > 0.0f ? 1.0f / p.timeToLive : 0.0f;
    p.angle = radians(spread(m_config.angle, m_config.angleVariance));
    p.radius = std::max(0.0f, spread(m_config.startRadius, m_config.startRadiusVariance));
    const float endRadius = std::max(0.0f, spread(m_config.endRadius, m_config.endRadiusVariance));
    p.radiusPerSecond = (endRadius - p.radius) * perSecond;
    p.radiansPerSecond = radians(spread(m_config.rotatePerSecond, m_config.rotatePerSecondVariance));
    // Replaces the scattered position set in emit(), so the source position variance has no effect
    // in radial mode.
    p.position = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
}

bool ParticleEmitter::advance(Particle& p, float dt) const {
    p.timeToLive -= dt;
    // Checked before any movement, so a particle whose time runs out in this step is never shown
    // past its end values.
    if (p.timeToLive <= 0.0f) {
        return false;
    }
    if (m_config.emitterMode == EmitterMode::Gravity) {
        // Radial and tangential pushes are measured from the emitter, where the particle started out.
        Vec2 outward;
        const float distance = p.position.length();
        // A particle exactly at its birth place has no outward direction, and dividing by its
        // distance would give not-a-number values that stay in its sums.
        if (distance > 0.0f) {
            outward = p.position / distance;
        }
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 sideways{-outward.y, outward.x};
        const Vec2 acceleration = m_config.gravity + outward * p.radialAcceleration +
                                  sideways * p.tangentialAcceleration;
        // Velocity changes before position, so this step's acceleration already counts in this
        // step's movement.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.radiansPerSecond * dt;
        // Stops at the centre; a negative radius would make the particle reappear on the opposite
        // side.
        p.radius = std::max(0.0f, p.radius + p.radiusPerSecond * dt);
        p.position = Vec2{std::cos(p.angle), std::sin(p.angle)} * p.radius;
    }
    p.color.r += p.colorPerSecond.r * dt;
    p.color.g += p.colorPerSecond.g * dt;
    p.color.b += p.colorPerSecond.b * dt;
    p.color.a += p.colorPerSecond.a * dt;
    p.size = std::max(0.0f, p.size + p.sizePerSecond * dt);
    p.rotation += p.rotationPerSecond * dt;
    return true;
}

}  // namespace eng
