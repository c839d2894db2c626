/*
 * Checks how a skeleton turns bone, slot and skin settings into a pose, and what bounds that pose
 * has. The bone test changes local values on the critter fixture, calls updateWorldTransform and
 * only then reads world values; the transform mode test builds its own small skeleton from inline
 * JSON. The slot, skin and bounds tests read their results straight after the change, because they
 * alter no bone.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/MeshAttachment.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace eng {
namespace {

class SkeletonPoseTest : public ::testing::Test {
protected:
    // Declared before the skeleton because members are built in this order and the skeleton's
    // initializer reads it.
    std::shared_ptr<SkeletonData> m_data = test::loadCritter();
    Skeleton m_skeleton{m_data};
};

TEST_F(SkeletonPoseTest, ChildBonesFollowTheirParentsWorldTransform) {
    // Nothing has called updateWorldTransform yet, so construction alone must leave the world
    // values ready.
    const Bone* head = m_skeleton.findBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->getWorldX(), 40.0f);
    EXPECT_FLOAT_EQ(head->getWorldY(), 20.0f);
    EXPECT_FLOAT_EQ(head->getWorldRotationX(), 90.0f);

    Bone* body = m_skeleton.findBone("body");
    // A quarter turn and a doubling of the body at (10, 20) carry the head's offset (30, 0) to (0,
    // 60), so the head lands at (10, 80). Its own 90 degrees add to the body's 90.
    body->setRotation(90);
    body->setScaleX(2);
    body->setScaleY(2);
    m_skeleton.updateWorldTransform();
    EXPECT_NEAR(head->getWorldX(), 10.0f, 1e-4);
    EXPECT_NEAR(head->getWorldY(), 80.0f, 1e-4);
    // A half turn can come back as 180 or -180 depending on rounding, so only its size is
    // compared.
    EXPECT_NEAR(std::fabs(head->getWorldRotationX()), 180.0f, 1e-3);
    EXPECT_NEAR(head->getWorldScaleX(), 2.0f, 1e-5);
    // The tip of the head bone (its length along its x axis) in skeleton space.
    const Vec2 tip = head->localToWorld(Vec2(10, 0));
    // With a half turn and a scale of 2, (10, 0) becomes (-20, 0), added to the head's (10, 80).
    EXPECT_NEAR(tip.x, -10.0f, 1e-4);
    EXPECT_NEAR(tip.y, 80.0f, 1e-4);

    // The wing takes only its parent's translation.
    const Bone* wing = m_skeleton.findBone("wing");
    EXPECT_NEAR(wing->getWorldX(), 0.0f, 1e-4);
    EXPECT_NEAR(wing->getWorldY(), 10.0f, 1e-4);
    EXPECT_NEAR(wing->getWorldRotationX(), 0.0f, 1e-4);
    EXPECT_NEAR(wing->getWorldScaleX(), 1.0f, 1e-5);

    m_skeleton.setBonesToSetupPose();
    m_skeleton.updateWorldTransform();
    EXPECT_FLOAT_EQ(head->getWorldX(), 40.0f);
    EXPECT_EQ(m_skeleton.findBone("absent"), nullptr);
}

// Five children sit at x 10 under a parent turned 90 degrees and scaled 2 by 3, so each lands at
// (0, 20) whatever its mode: 10 * 2 along an x axis that points up. The modes differ in which
// rotation and scale the child's own axes take over, and the unequal scales would reveal swapped
// axes.
TEST(SkeletonTransformModeTest, EachModeInheritsItsPartOfTheParent) {
    const auto data = SkeletonJson::read(R"({ "bones": [
        { "name": "root" },
        { "name": "p", "parent": "root", "rotation": 90, "scaleX": 2, "scaleY": 3 },
        { "name": "normal", "parent": "p", "x": 10 },
        { "name": "onlyTranslation", "parent": "p", "x": 10, "transform": "onlyTranslation" },
        { "name": "noRotationOrReflection", "parent": "p", "x": 10, "transform": "noRotationOrReflection" },
        { "name": "noScale", "parent": "p", "x": 10, "transform": "noScale" },
        { "name": "noScaleOrReflection", "parent": "p", "x": 10, "transform": "noScaleOrReflection" },
        { "name": "mirror", "parent": "root", "scaleY": -1 },
        { "name": "keepsMirror", "parent": "mirror", "transform": "noScale" },
        { "name": "dropsMirror", "parent": "mirror", "transform": "noScaleOrReflection" }
    ] })",
                                         test::critterAtlas(), 1.0f, "modes.json");
    ASSERT_NE(data, nullptr);
    Skeleton skeleton(data);
    const struct {
        const char* bone;
        float rotation;
        float scaleX;
        float scaleY;
    } cases[] = {
        {"normal", 90, 2, 3},  {"onlyTranslation", 0, 1, 1},      {"noRotationOrReflection", 0, 2, 3},
        {"noScale", 90, 1, 1}, {"noScaleOrReflection", 90, 1, 1},
    };
    for (const auto& c : cases) {
        const Bone* bone = skeleton.findBone(c.bone);
        ASSERT_NE(bone, nullptr) << c.bone;
        EXPECT_NEAR(bone->getWorldX(), 0.0f, 1e-4) << c.bone << ": position always follows the parent";
        EXPECT_NEAR(bone->getWorldY(), 20.0f, 1e-4) << c.bone;
        EXPECT_NEAR(bone->getWorldRotationX(), c.rotation, 1e-3) << c.bone;
        EXPECT_NEAR(bone->getWorldScaleX(), c.scaleX, 1e-4) << c.bone;
        EXPECT_NEAR(bone->getWorldScaleY(), c.scaleY, 1e-4) << c.bone;
    }
    // The parent here has scaleY -1 and no rotation, so the sign tells whether the flip reached
    // the child: noScale drops the size but keeps the mirroring, noScaleOrReflection drops both.
    EXPECT_NEAR(skeleton.findBone("keepsMirror")->getD(), -1.0f, 1e-5);
    EXPECT_NEAR(skeleton.findBone("dropsMirror")->getD(), 1.0f, 1e-5);
}

TEST_F(SkeletonPoseTest, SlotAlphaChangesWithoutTouchingTheOtherChannels) {
    Slot* wing = m_skeleton.findSlot("wing_slot");
    ASSERT_NE(wing, nullptr);
    EXPECT_FLOAT_EQ(wing->getAlpha(), 128.0f / 255.0f);
    // Zero comes both before and after 1, and the red must survive it; a colour stored already
    // multiplied by alpha would come back black.
    for (const float alpha : {0.0f, 1.0f, 0.0f}) {
        wing->setAlpha(alpha);
        EXPECT_EQ(wing->getAlpha(), alpha) << "kept exactly, so 0 and 1 can be tested for";
        EXPECT_EQ(wing->getColor().r, 1.0f);
        EXPECT_EQ(wing->getColor().g, 0.0f);
        EXPECT_EQ(wing->getColor().b, 0.0f);
    }
    EXPECT_NE(wing->getAttachment(), nullptr) << "hiding leaves the attachment";
    m_skeleton.setSlotsToSetupPose();
    EXPECT_FLOAT_EQ(wing->getAlpha(), 128.0f / 255.0f);
    EXPECT_EQ(m_skeleton.findSlot("absent"), nullptr);
}

TEST_F(SkeletonPoseTest, NamedSkinsFallBackToTheDefaultSkin) {
    // Attachments are compared by address, so a match means the very same object and not one that
    // looks alike.
    const Attachment* plainBody = m_skeleton.getSlots()[0].getAttachment();
    ASSERT_NE(plainBody, nullptr);
    EXPECT_FALSE(m_skeleton.setSkin("absent"));
    EXPECT_TRUE(m_skeleton.setSkin("gold"));
    EXPECT_EQ(m_skeleton.getSlots()[0].getAttachment(), m_data->findSkin("gold")->findAttachment(0, "body"));
    EXPECT_NE(m_skeleton.findSlot("eye")->getAttachment(), nullptr);
    EXPECT_TRUE(m_skeleton.setSkin(""));
    EXPECT_EQ(m_skeleton.getSlots()[0].getAttachment(), plainBody);
}

TEST_F(SkeletonPoseTest, BoundsCoverTheAttachmentsThatShow) {
    // Body x 2..18, y 16..24; eye on the turned head x 38..42, y 16..24; the weighted wing mesh reaches
    // (-3, 17) and (15.5, 30.5). The hit box is never drawn and does not count.
    Rect box;
    ASSERT_TRUE(m_skeleton.computeBounds(box));
    EXPECT_NEAR(box.getMinX(), -3.0f, 1e-4);
    EXPECT_NEAR(box.getMaxX(), 42.0f, 1e-4);
    EXPECT_NEAR(box.getMinY(), 16.0f, 1e-4);
    EXPECT_NEAR(box.getMaxY(), 30.5f, 1e-4);

    // At alpha 0 the wing no longer counts, so the left edge moves from -3 to the body's 2 and the
    // top drops from 30.5 to 24.
    m_skeleton.findSlot("wing_slot")->setAlpha(0);
    ASSERT_TRUE(m_skeleton.computeBounds(box));
    EXPECT_NEAR(box.getMinX(), 2.0f, 1e-4);
    EXPECT_NEAR(box.getMaxY(), 24.0f, 1e-4);

    for (Slot& slot : m_skeleton.getSlots()) {
        slot.setAttachment(nullptr);
    }
    // With no attachment left there is no box to report; the distinct starting values show that
    // the call returns false without writing to its argument.
    const Rect untouched(1, 2, 3, 4);
    box = untouched;
    EXPECT_FALSE(m_skeleton.computeBounds(box));
    EXPECT_EQ(box, untouched);
}

}  // namespace
}  // namespace eng
