// The shared effect functions and the hit test, on the headless harness with frames of 0.01 s so that every step of
// 0.09 s ends on a frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "game/app/Effects.h"
#include "tests/support/Harness.h"

namespace {

// The node is a direct child of the running scene, which the hit tests below depend on. A case
// that needs deeper nesting or a second node builds its own.
class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any scene runs, so no frame of the default length slips in and shifts the
        // steps.
        h.getDirector().setAnimationInterval(0.01);
        node = eng::Node::create();
        node->setContentSize({100, 50});
        scene = h.runInNewScene(node);
    }

    eng::test::Harness h;
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

TEST_F(EffectsTest, ScaleInOutPulsesBothAxesByATenthAndBack) {
    node->setScale(0.5f);
    // After the 0.1 s delay each pulse takes 0.09 s down and 0.09 s back. The change is a fixed
    // 0.1 and not a tenth of the scale: from 0.5 the low point is 0.4, where a tenth would give
    // 0.45.
    Scale_In_out(node, 0.1f, 2);
    h.advance(0.1f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    h.advance(0.09f);
    EXPECT_NEAR(node->getScaleX(), 0.4f, 1e-5);
    EXPECT_NEAR(node->getScaleY(), 0.4f, 1e-5);
    h.advance(0.09f);
    EXPECT_NEAR(node->getScaleX(), 0.5f, 1e-5);
    // This is the low point of the second pulse, 0.27 s after the delay.
    h.advance(0.09f);
    EXPECT_NEAR(node->getScaleY(), 0.4f, 1e-5);
    h.advance(0.09f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    // With both pulses used up nothing may stay running on the node.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EffectsTest, JellyEffectWidensAndFlattensThenComesBack) {
    // The axes move in opposite directions by 0.1 each: 1.0 goes to 1.1 across and 0.9 down, then
    // both return.
    Jelly_effect(node, 0.0f, 1);
    h.advance(0.09f);
    EXPECT_NEAR(node->getScaleX(), 1.1f, 1e-5);
    EXPECT_NEAR(node->getScaleY(), 0.9f, 1e-5);
    h.advance(0.09f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(EffectsTest, RotationSwingsTenDegreesEachWayFromTheStartingAngle) {
    node->setRotation(30.0f);
    // One count takes the angle from 30 to 40 in the first second and to 20 in the next. The node
    // then stays at 20, ten degrees short of where it began, because no action is left to turn it
    // back.
    Rotation_of_Sprite(node, 0.0f, 1);
    h.advance(1.0f);
    EXPECT_NEAR(node->getRotation(), 40.0f, 1e-3);
    h.advance(1.0f);
    EXPECT_NEAR(node->getRotation(), 20.0f, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(EffectsTest, MinusOneRepeatsForEverAndZeroDoesNothing) {
    node->setScale(0.5f);
    Scale_In_out(node, 0.2f, -1);
    h.advance(10.0f);
    // The delay and the endless pulsing count as one running action.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // 10 s is 54 whole pulses after the delay, and 0.08 s into the next one.
    h.advance(0.01f);
    // This frame completes the 0.09 s down step, so the scale is at its low point. The tolerance
    // is wider than in the short tests because the time adds up over about a thousand frames.
    EXPECT_NEAR(node->getScaleX(), 0.4f, 1e-4);

    // A second node is needed, as the first one goes on pulsing for ever.
    eng::Node* still = eng::Node::create();
    scene->addChild(still);
    Jelly_effect(still, 0.0f, 0);
    h.advance(0.5f);
    EXPECT_FLOAT_EQ(still->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(still->getScaleY(), 1.0f);
}

TEST_F(EffectsTest, ParticleUseBurstsAfterItsDelayWithItsSound) {
    struct Case {
        int sound;
        float delay;
        const char* played;  // nullptr: silence
    };
    // The number picks the sound: 2 and 1 each have a file, and 5 bursts in silence. Only the last
    // row has a delay, so it alone runs the check made before the burst.
    const Case cases[] = {
        {5, 0.0f, nullptr},
        {2, 0.0f, "completion.mp3"},
        {1, 0.5f, "Tool Complete.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        // Drops the sound of the row before, so that the exact comparison below sees this row
        // only.
        h.getAudio().clear();
        eng::ParticleSystemQuad* particles =
            Particle_Use(node, "Tool_Complete_Particle.plist", c.delay, {20, 30}, 7, c.sound);
        ASSERT_NE(particles, nullptr);
        EXPECT_EQ(particles->getParent(), node);
        EXPECT_EQ(particles->getLocalZOrder(), 7);
        EXPECT_EQ(particles->getPosition(), eng::Vec2(20, 30));
        EXPECT_EQ(particles->getPositionType(), eng::ParticlePositionType::Grouped);
        // Even a delay of zero doesn't start the burst inside the call; it needs a later frame.
        EXPECT_FALSE(particles->isActive());
        if (c.delay > 0.0f) {
            // For the 0.5 s row this stops at 0.48 s, just before the burst, and the next 0.03 s
            // carries it to 0.51 s, just after.
            h.advance(c.delay - 0.02f);
            EXPECT_FALSE(particles->isActive());
            EXPECT_TRUE(h.getAudio().getPlayedFiles().empty());
        }
        h.advance(0.03f);
        EXPECT_TRUE(particles->isActive());
        if (c.played != nullptr) {
            EXPECT_EQ(h.getAudio().getPlayedFiles(), std::vector<std::string>{c.played});
        } else {
            EXPECT_TRUE(h.getAudio().getPlayedFiles().empty());
        }
        h.advance(3.0f);
        // The emitter is still attached 3 s later, so each row leaves one more child on the same
        // node.
        EXPECT_EQ(particles->getParent(), node);
    }
}

TEST_F(EffectsTest, ObjectTouchOfAChildUsesItsBoundingBoxEdgesIncluded) {
    // 100 x 50 at (200, 100), scaled twice: x 100..300, y 50..150.
    node->setPosition(200, 100);
    // The scale counts here because the node is a direct child of the scene, so its whole bounding
    // box is used.
    node->setScale(2.0f);
    EXPECT_TRUE(Object_Touch(scene, node, {200, 100}));
    EXPECT_TRUE(Object_Touch(scene, node, {100, 50}));
    EXPECT_TRUE(Object_Touch(scene, node, {300, 150}));
    // One unit past the right edge, then one past the top edge.
    EXPECT_FALSE(Object_Touch(scene, node, {301, 100}));
    EXPECT_FALSE(Object_Touch(scene, node, {200, 151}));
    // Turned a quarter, the box stands upright: x 150..250, y 0..200.
    node->setRotation(90.0f);
    // Each of these points would give the opposite answer on the unturned box: y 190 lay above its
    // top at 150, and x 280 lay inside its right edge at 300.
    EXPECT_TRUE(Object_Touch(scene, node, {200, 190}));
    EXPECT_FALSE(Object_Touch(scene, node, {280, 100}));
}

TEST_F(EffectsTest, ObjectTouchDeeperDownUsesTheUnscaledSizeAtTheNodesPosition) {
    // Two levels lie between the container and the item, so the hit test can't take the item's own
    // bounding box as it stands.
    eng::Layer* container = eng::Layer::create();
    scene->addChild(container);
    eng::Node* group = eng::Node::create();
    group->setPosition(100, 100);
    group->setScale(3.0f);
    container->addChild(group);
    eng::Node* item = eng::Node::create();
    item->setContentSize({40, 20});
    item->setPosition(10, 10);
    group->addChild(item);
    // The group puts the item at 100 + 3 * 10 = 130 in the container; its box stays 40 x 20, not 120 x 60.
    EXPECT_TRUE(Object_Touch(container, item, {130, 130}));
    // The lower left and upper right corners: 130 - 20 = 110 and 130 - 10 = 120, then 130 + 20 =
    // 150 and 130 + 10 = 140.
    EXPECT_TRUE(Object_Touch(container, item, {110, 120}));
    EXPECT_TRUE(Object_Touch(container, item, {150, 140}));
    // A box scaled to 120 wide would reach x 190 and take this point as a hit.
    EXPECT_FALSE(Object_Touch(container, item, {151, 130}));
    EXPECT_FALSE(Object_Touch(container, item, {130, 141}));
}

TEST_F(EffectsTest, ObjectTouchOfANodeWithoutAParentIsAMiss) {
    eng::Node* loose = eng::Node::create();
    // The node is large enough to cover the point, so only the lack of a parent can make it a
    // miss.
    loose->setContentSize({1000, 1000});
    EXPECT_FALSE(Object_Touch(scene, loose, {0, 0}));
    EXPECT_FALSE(Object_Touch(nullptr, node, {0, 0}));
    EXPECT_FALSE(Object_Touch(scene, nullptr, {0, 0}));
}

TEST_F(EffectsTest, TintEffectGoesGreyAndBackToWhite) {
    Tint_Effect(node, 0.1f);
    // White and grey are compared exactly, so both samples must fall where a tint has finished:
    // grey by 0.3 s, white by 0.6 s.
    h.advance(0.3f);
    EXPECT_EQ(node->getColor(), eng::Color3B(150, 150, 150));
    h.advance(0.3f);
    EXPECT_EQ(node->getColor(), eng::Color3B::WHITE);
}

}  // namespace
