/*
 * These tests drive an emitter directly with fixed time steps, without a scene or any drawing. A
 * config is copied from a shared fountain and adjusted, then updates are run and the particle
 * count or the first particle is compared with values worked out by hand. Tests that follow one
 * particle set the maximum to 1, so index 0 stays the same particle while it lives. Tolerances
 * leave room for about one frame, since a particle is born during an update and not at time zero.
 */
#include "engine/fx/ParticleEmitter.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// At 60 particles per second and 60 updates per second, about one is born per update. With half a
// second of life about 30 are alive at once, so the maximum of 50 does not interfere unless a test
// lowers it.
eng::ParticleConfig fountain() {
    eng::ParticleConfig c;
    c.maxParticles = 50;
    c.emissionRate = 60.0f;
    c.life = 0.5f;
    c.speed = 100.0f;
    c.angle = 90.0f;
    c.startSize = 10.0f;
    c.startColor = {1, 1, 1, 1};
    c.finishColor = {1, 1, 1, 0};
    return c;
}

void run(eng::ParticleEmitter& emitter, float seconds, eng::Vec2 at = {}) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) {
        emitter.update(kFrame, at);
    }
}

TEST(ParticleEmitter, EmitsUntilStoppedThenDrainsToNothing) {
    eng::seedRandom(7);
    eng::ParticleEmitter emitter(fountain());
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 0.1f);
    const auto early = emitter.getParticleCount();
    EXPECT_GT(early, 0u);
    run(emitter, 0.2f);
    EXPECT_GT(emitter.getParticleCount(), early);

    emitter.stop();
    EXPECT_FALSE(emitter.isActive());
    // Stopped and finished are different states: emission has ended, but particles already born
    // live on. The 0.6 seconds below outlast their 0.5 seconds of life.
    EXPECT_FALSE(emitter.isFinished());
    run(emitter, 0.6f);
    EXPECT_EQ(emitter.getParticleCount(), 0u);
    EXPECT_TRUE(emitter.isFinished());
}

// Asks for about 1000 births in one second with a life of 10 seconds, so none die and free a
// place; the count has to stand at exactly 5.
TEST(ParticleEmitter, NeverHoldsMoreThanItsMaximum) {
    auto config = fountain();
    config.maxParticles = 5;
    config.emissionRate = 1000.0f;
    config.life = 10.0f;
    eng::ParticleEmitter emitter(config);
    run(emitter, 1.0f);
    EXPECT_EQ(emitter.getParticleCount(), 5u);
}

// The checks fall on both sides of the 0.25 second duration, at 0.2 and 0.3 seconds. The last
// particles then need up to 0.5 seconds more before the emitter counts as finished.
TEST(ParticleEmitter, AFiniteDurationStopsEmissionByItself) {
    auto config = fountain();
    config.duration = 0.25f;
    eng::ParticleEmitter emitter(config);
    run(emitter, 0.2f);
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 0.1f);
    EXPECT_FALSE(emitter.isActive());
    run(emitter, 0.6f);
    EXPECT_TRUE(emitter.isFinished());
}

TEST(ParticleEmitter, ResetDropsParticlesAndEmitsAgainAfterStop) {
    eng::ParticleEmitter emitter(fountain());
    emitter.stop();
    run(emitter, 0.2f);
    EXPECT_EQ(emitter.getParticleCount(), 0u);
    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    run(emitter, 0.1f);
    EXPECT_GT(emitter.getParticleCount(), 0u);
    // No update follows this reset, so the zero below shows that reset itself drops the living
    // particles.
    emitter.reset();
    EXPECT_EQ(emitter.getParticleCount(), 0u);
}

TEST(ParticleEmitter, GravityModeLaunchesAlongTheAngleAndFallsWithGravity) {
    auto config = fountain();
    config.maxParticles = 1;
    config.life = 5.0f;
    config.gravity = {0.0f, -200.0f};
    eng::ParticleEmitter emitter(config);
    emitter.update(kFrame, {300.0f, 40.0f});
    ASSERT_EQ(emitter.getParticleCount(), 1u);
    const eng::Particle& p = emitter.getParticles()[0];
    EXPECT_EQ(p.birthPlace.x, 300.0f);
    EXPECT_EQ(p.birthPlace.y, 40.0f);
    // Position is an offset from the birth place and not a world position, which is why x is near
    // 0 although the emitter stood at 300.
    EXPECT_NEAR(p.position.x, 0.0f, 1e-3f);
    EXPECT_GT(p.position.y, 0.0f);
    // Launched up at 100 points/s against 200 points/s² of gravity: it turns back after half a second.
    run(emitter, 1.5f);
    // After about 1.5 seconds the height is near 100 * 1.5 - 100 * 1.5² = -75 and the vertical
    // speed near 100 - 200 * 1.5 = -200.
    EXPECT_LT(emitter.getParticles()[0].position.y, 0.0f);
    EXPECT_LT(emitter.getParticles()[0].velocity.y, 0.0f);
}

TEST(ParticleEmitter, RadialModeCirclesFromStartToEndRadius) {
    eng::ParticleConfig c;
    c.emitterMode = eng::EmitterMode::Radial;
    c.maxParticles = 1;
    c.emissionRate = 100.0f;
    c.life = 1.0f;
    c.startRadius = 100.0f;
    c.endRadius = 0.0f;
    c.rotatePerSecond = 90.0f;
    eng::ParticleEmitter emitter(c);
    emitter.update(kFrame, {});
    ASSERT_EQ(emitter.getParticleCount(), 1u);
    run(emitter, 0.5f);
    const eng::Particle& p = emitter.getParticles()[0];
    // Halfway from 100 to 0 the radius is 50. One frame changes it by about 1.7 and the angle by
    // 1.5 degrees (0.026 radians), so both tolerances allow roughly one frame of difference.
    EXPECT_NEAR(p.radius, 50.0f, 2.0f);
    EXPECT_NEAR(p.position.length(), p.radius, 1e-3f);
    // A quarter turn per second, counter-clockwise from +x: after half a second it sits at 45 degrees.
    EXPECT_NEAR(std::atan2(p.position.y, p.position.x), 3.14159f / 4.0f, 0.03f);
}

TEST(ParticleEmitter, SizeAndColourReachTheirEndValuesOverALife) {
    auto config = fountain();
    config.maxParticles = 1;
    config.life = 1.0f;
    config.finishSize = 30.0f;
    eng::ParticleEmitter emitter(config);
    emitter.update(kFrame, {});
    // One frame has already run, so this brings the total to 30 frames, half of the one-second
    // life: size 10 to 30 has reached 20 and alpha 1 to 0 has reached 0.5.
    run(emitter, 0.5f - kFrame);
    const eng::Particle& p = emitter.getParticles()[0];
    EXPECT_NEAR(p.size, 20.0f, 0.5f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);

    config.finishSize = eng::ParticleConfig::kSameAsStart;
    eng::ParticleEmitter same(config);
    run(same, 0.5f);
    EXPECT_FLOAT_EQ(same.getParticles()[0].size, 10.0f);
}

}  // namespace
