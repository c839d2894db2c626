/*
 * Runs the skeleton node inside a scene and checks what the node adds to the bare animation code:
 * being advanced with the frames, converting between bone, node and world space, its bounding box,
 * and its behaviour when loading fails. The fixture supplies the scene, the two-bone skeleton and
 * a harness that moves time and keeps the log. Most checks on geometry read the pose straight
 * after creation, so the node must have its world transforms ready before the first frame.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <fstream>

#include "engine/core/MoveBy.h"
#include "tests/engine/skeleton/SkeletonNodeFixture.h"

namespace eng {
namespace {

using SkeletonAnimationTest = SkeletonNodeFixture;

TEST_F(SkeletonAnimationTest, TheDirectorAdvancesTheAnimationEveryFrame) {
    SkeletonAnimation* skeleton = twoBones();
    m_scene->addChild(skeleton);
    // "reach" slides the lower bone from 100 to 200 along the upper one in 1 s.
    skeleton->setAnimation(0, "reach", false);
    m_harness.advance(0.5f);
    const Bone* lower = skeleton->findBone("lower");
    ASSERT_NE(lower, nullptr);
    EXPECT_NEAR(lower->getX(), 150.0f, 0.01f);
    // The total is now 1.5 s, past the 1 s clip, so the bone stays at 200 instead of going on to
    // 250.
    m_harness.advance(1.0f);
    EXPECT_NEAR(lower->getX(), 200.0f, 0.01f) << "the last pose stays";

    // An ordinary action moves the node itself while the ended clip still holds the bones.
    skeleton->runAction(MoveBy::create(0.5f, Vec2(40, 0)));
    m_harness.advance(0.5f);
    EXPECT_NEAR(skeleton->getPositionX(), 40.0f, 0.01f);
}

TEST_F(SkeletonAnimationTest, BonePositionsConvertThroughEveryAncestor) {
    Node* holder = Node::create();
    holder->setPosition(10, 20);
    holder->setScale(2);
    m_scene->addChild(holder);
    SkeletonAnimation* skeleton = twoBones();
    skeleton->setPosition(100, 50);
    holder->addChild(skeleton);

    const Bone* lower = skeleton->findBone("lower");
    const Vec2 inSkeleton = lower->getWorldPosition();
    // The bone's local x of 100 runs along the upper bone, which points up, and so becomes y 100
    // in the skeleton's space.
    EXPECT_NEAR(inSkeleton.x, 0.0f, 1e-4);
    EXPECT_NEAR(inSkeleton.y, 100.0f, 1e-4);
    const Vec2 inWorld = skeleton->convertToWorldSpace(inSkeleton);
    // The skeleton's position gives (0 + 100, 100 + 50) = (100, 150); the holder doubles that and
    // adds (10, 20), which makes (210, 320).
    EXPECT_NEAR(inWorld.x, 210.0f, 1e-3);
    EXPECT_NEAR(inWorld.y, 320.0f, 1e-3);
}

TEST_F(SkeletonAnimationTest, TheBoundingBoxIsInTheParentsSpaceAndRightWhenMirrored) {
    // In its own space the pose spans x -10..40, y 40..110.
    SkeletonAnimation* skeleton = twoBones();
    skeleton->setPosition(100, 50);
    skeleton->setScale(-0.5f, 0.5f);
    const Rect box = skeleton->getBoundingBox();
    // The negative scale swaps the edges: x 40 becomes 100 - 20 = 80, now the minimum, and x -10
    // becomes 100 + 5 = 105. In y, 40..110 halves to 20..55 and moves up by 50.
    EXPECT_NEAR(box.getMinX(), 80.0f, 1e-3);
    EXPECT_NEAR(box.getMaxX(), 105.0f, 1e-3);
    EXPECT_NEAR(box.getMinY(), 70.0f, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 105.0f, 1e-3);

    skeleton->setScale(1);
    skeleton->setRotation(90);
    const Rect turned = skeleton->getBoundingBox();
    // A clockwise quarter turn maps (x, y) to (y, -x), so y 40..110 gives 100 + 40 to 100 + 110,
    // and x -10..40 gives 50 - 40 to 50 + 10.
    EXPECT_NEAR(turned.getMinX(), 140.0f, 1e-3) << "90 degrees clockwise: up becomes right";
    EXPECT_NEAR(turned.getMaxX(), 210.0f, 1e-3);
    EXPECT_NEAR(turned.getMinY(), 10.0f, 1e-3);
    EXPECT_NEAR(turned.getMaxY(), 60.0f, 1e-3);

    // Slots with alpha 0 do not count towards the box; with none left it shrinks to the node's
    // position with no size.
    for (const char* name : {"upper_slot", "lower_slot", "glow"}) {
        skeleton->findSlot(name)->setAlpha(0);
    }
    EXPECT_EQ(skeleton->getBoundingBox(), Rect(100, 50, 0, 0));
}

TEST_F(SkeletonAnimationTest, MissingOrBrokenFilesLeaveAnEmptySkeleton) {
    const std::string broken = m_harness.getWritablePath() + "broken.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // create reads the file.
    std::ofstream(broken) << "{ \"bones\": [ { \"name\": \"root\" }, ";
    const struct {
        std::string json;
        std::string atlas;
        const char* log;
    } cases[] = {
        {"absent.json", "two_bones.atlas", "skeleton absent.json: the file is missing or empty"},
        {"two_bones.json", "absent.atlas", "atlas absent.atlas is missing or empty"},
        {broken, "two_bones.atlas", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SkeletonAnimation* skeleton = SkeletonAnimation::create(c.json, c.atlas, 1.0f);
        // create hands back a node even when loading fails, so callers need no null check; lookups
        // then give null and the other calls do nothing harmful.
        ASSERT_NE(skeleton, nullptr) << c.json;
        m_scene->addChild(skeleton);
        EXPECT_TRUE(m_harness.logContains(c.log)) << c.log;
        EXPECT_EQ(skeleton->getSkeletonData(), nullptr);
        EXPECT_EQ(skeleton->findSlot("upper_slot"), nullptr);
        EXPECT_EQ(skeleton->findBone("root"), nullptr);
        EXPECT_TRUE(skeleton->getAnimations().empty());
        EXPECT_EQ(skeleton->setAnimation(0, "bend", true), nullptr);
        EXPECT_EQ(skeleton->addAnimation(0, "bend", true), nullptr);
        skeleton->clearTracks();
        skeleton->setToSetupPose();
        skeleton->setPosition(5, 6);
        EXPECT_EQ(skeleton->getBoundingBox(), Rect(5, 6, 0, 0));
    }
    // The empty nodes are in the scene by now and must also get through being advanced and drawn.
    m_harness.frames(2);
    EXPECT_TRUE(m_harness.logContains("skeleton absent.json: no animation 'bend'"));
}

TEST_F(SkeletonAnimationTest, AnimationsAreListedWithTheirDurations) {
    SkeletonAnimation* skeleton = twoBones();
    ASSERT_EQ(skeleton->getAnimations().size(), 2u);
    EXPECT_EQ(skeleton->getAnimations()[0]->getName(), "bend");
    // A clip may last 0 s and still be listed: it is a pose without movement.
    EXPECT_FLOAT_EQ(skeleton->getAnimations()[0]->getDuration(), 0.0f);
    EXPECT_FLOAT_EQ(skeleton->findAnimation("reach")->getDuration(), 1.0f);
    EXPECT_EQ(skeleton->findAnimation("absent"), nullptr);
}

}  // namespace
}  // namespace eng
