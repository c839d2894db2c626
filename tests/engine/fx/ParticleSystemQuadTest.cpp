/*
 * These tests run a particle system as a node in a live scene, where the director's main loop
 * updates it instead of the test. They cover what the node adds to plain emission: taking its
 * position from the config, removing itself when finished, and restarting through an action. Time
 * is counted in frames of 1/60 second, and the frame counts are chosen to fall clearly before or
 * after a particle's life, a duration or a delay.
 */
#include "engine/fx/ParticleSystemQuad.h"

#include "engine/core/CallFunc.h"
#include "engine/core/DelayTime.h"
#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// About one particle is born per frame and lives for 18 frames, so roughly 18 are alive at once,
// below the maximum of 30.
eng::ParticleConfig sparks() {
    eng::ParticleConfig c;
    c.maxParticles = 30;
    c.emissionRate = 60.0f;
    c.life = 0.3f;
    c.speed = 50.0f;
    c.startSize = 4.0f;
    c.sourcePosition = {160.0f, 240.0f};
    return c;
}

class ParticleSystemQuadTest : public ::testing::Test {
protected:
    // The director is shared by the whole process, so it is reset before and after each test to
    // keep scenes from leaking into the next one. One frame runs before the test adds its nodes.
    void SetUp() override {
        m_director->reset();
        m_scene = eng::Scene::create();
        m_director->runWithScene(m_scene);
        frames(1);
    }
    void TearDown() override { m_director->reset(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_director->mainLoop(kFrame);
        }
    }

    eng::Director* m_director = eng::Director::getInstance();
    eng::Scene* m_scene = nullptr;
};

TEST_F(ParticleSystemQuadTest, EmitsWhileRunningAndDrainsAfterStop) {
    auto* system = eng::ParticleSystemQuad::createWithConfig(sparks(), "sparks");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getPosition(), (eng::Vec2{160.0f, 240.0f}));
    m_scene->addChild(system);
    frames(6);
    const size_t early = system->getParticleCount();
    EXPECT_GT(early, 0u);
    // After 12 frames none of the particles has reached its 18 frames of life, so the count is
    // still growing.
    frames(6);
    EXPECT_GT(system->getParticleCount(), early);
    EXPECT_TRUE(system->isActive());

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    frames(30);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), m_scene);  // no auto-remove asked for
}

TEST_F(ParticleSystemQuadTest, AutoRemoveTakesAFinishedSystemOutOfItsParent) {
    auto config = sparks();
    config.duration = 0.2f;
    // The test holds its own reference because the parent lets go of the system on removal, and
    // the system is still asked for its parent afterwards.
    eng::RefPtr<eng::ParticleSystemQuad> system = eng::ParticleSystemQuad::createWithConfig(config, "burst");
    system->setAutoRemoveOnFinish(true);
    m_scene->addChild(system.get());
    // Fifteen frames are 0.25 seconds, just past the 0.2 second duration. Particles born at the
    // end live until about 0.5 seconds, so removal has to wait; the 30 further frames reach 0.75
    // seconds.
    frames(15);
    EXPECT_FALSE(system->isActive());
    EXPECT_EQ(system->getParent(), m_scene);  // its last particles are still flying
    frames(30);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemQuadTest, AStoppedSystemStaysQuietUntilReset) {
    // How the game's bursts are fired: stopped at once, restarted after a delay.
    auto* system = eng::ParticleSystemQuad::createWithConfig(sparks(), "burst");
    system->stopSystem();
    m_scene->addChild(system);
    // Actions keep running on a stopped system, so it can restart itself. The delay ends after
    // about 30 frames: 25 are still quiet, and 35 leave about 5 frames of emission.
    system->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f),
                                            eng::CallFunc::create([system] { system->resetSystem(); })));
    frames(25);
    EXPECT_EQ(system->getParticleCount(), 0u);
    frames(10);
    EXPECT_TRUE(system->isActive());
    EXPECT_GT(system->getParticleCount(), 0u);
}

// Unlike the config reader's empty result for a missing file, the node is still created, with room
// for 0 particles, so callers can add it to a scene and it stays empty.
TEST_F(ParticleSystemQuadTest, AMissingDescriptionGivesAnEmptySystem) {
    auto* system = eng::ParticleSystemQuad::create("no_such_burst.plist");
    ASSERT_NE(system, nullptr);
    m_scene->addChild(system);
    frames(10);
    EXPECT_EQ(system->getTotalParticles(), 0);
    EXPECT_EQ(system->getParticleCount(), 0u);
}

}  // namespace
