/*
 * Poses a skeleton from animation clips at chosen times and checks the bone, slot and draw order
 * values that result. The fixture's pose applies a clip without resetting the skeleton first, so
 * successive times in one test also show that old values are replaced and not added to. Curve
 * evaluation is checked on its own, without a skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/CurveTimeline.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace eng {
namespace {

class TimelineTest : public ::testing::Test {
protected:
    // When the clip is missing, the assertion leaves only this helper; the calling test goes on
    // with the old pose.
    void pose(const char* animation, float time) {
        const SkeletonClip* a = m_data->findAnimation(animation);
        ASSERT_NE(a, nullptr) << animation;
        a->apply(m_skeleton, time, false);
        m_skeleton.updateWorldTransform();
    }
    float headRotation() { return m_skeleton.findBone("head")->getRotation(); }

    std::shared_ptr<SkeletonData> m_data = test::loadCritter();
    Skeleton m_skeleton{m_data};
};

TEST(CurveTest, CurvesMapTheTimeBetweenKeys) {
    const CurveTimeline::Curve linear;
    const CurveTimeline::Curve stepped{CurveTimeline::CurveType::Stepped};
    const CurveTimeline::Curve easeInOut{CurveTimeline::CurveType::Bezier, 0.25f, 0, 0.75f, 1};
    EXPECT_FLOAT_EQ(CurveTimeline::evaluate(linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(CurveTimeline::evaluate(stepped, 0.99f), 0.0f);
    EXPECT_NEAR(CurveTimeline::evaluate(easeInOut, 0.0f), 0.0f, 1e-6);
    // With these control points the time 0.25 is reached at a curve parameter t of about 0.2725,
    // where the value 3t^2 - 2t^3 is about 0.1824.
    EXPECT_NEAR(CurveTimeline::evaluate(easeInOut, 0.25f), 0.182356f, 1e-5);
    EXPECT_NEAR(CurveTimeline::evaluate(easeInOut, 0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(CurveTimeline::evaluate(easeInOut, 1.0f), 1.0f, 1e-6);
}

TEST_F(TimelineTest, RotationBetweenKeysFollowsEachKeysCurve) {
    // Head setup rotation 90; keys 0 at 0 s (linear), 90 at 1 s (bezier), 180 at 2 s (stepped), 0 at 3 s.
    const struct {
        float time;
        float rotation;
    } cases[] = {
        {0.0f, 90},  {0.5f, 135}, {1.0f, 180}, {1.25f, 180 + 90 * 0.182356f},
        {1.5f, 225}, {2.5f, 270}, {3.0f, 90},  {9.0f, 90},
    };
    // Keys add to the setup 90. At 1.25 s the quarter of the way from 90 to 180 is eased to
    // 0.182356, giving about 196.4; at 2.5 s the stepped key still holds 180, giving 270. At 9 s
    // the last key's value stays.
    for (const auto& c : cases) {
        pose("spin", c.time);
        EXPECT_NEAR(headRotation(), c.rotation, 1e-3) << "at " << c.time;
    }
    EXPECT_NEAR(m_skeleton.findBone("head")->getWorldRotationX(), 90.0f, 1e-3);
}

TEST_F(TimelineTest, RotationTakesTheShorterWayBetweenKeys) {
    pose("wrap", 0.5f);
    // Halfway is 180, plus the setup 90; the longer way would give 90. Adding 720 first lets -90
    // count as 270.
    EXPECT_NEAR(std::fmod(headRotation() + 720.0f, 360.0f), 270.0f, 1e-3) << "170 to -170 passes 180, not 0";
}

TEST_F(TimelineTest, TranslateAndScaleAreRelativeToTheSetupPose) {
    pose("walk", 0.5f);
    const Bone* body = m_skeleton.findBone("body");
    // The setup position (10, 20) plus an offset of (5, -2).
    EXPECT_FLOAT_EQ(body->getX(), 15.0f);
    EXPECT_FLOAT_EQ(body->getY(), 18.0f);
    EXPECT_FLOAT_EQ(body->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(body->getScaleY(), 0.75f);

    const auto scaled = test::loadCritter(2.0f);
    Skeleton big(scaled);
    // Local values are read here, so no updateWorldTransform is needed. The setup x of 10 doubles
    // to 20 and the scaled offset adds another 20.
    scaled->findAnimation("walk")->apply(big, 1.0f, false);
    EXPECT_FLOAT_EQ(big.findBone("body")->getX(), 40.0f) << "translation keys take the load scale";
}

TEST_F(TimelineTest, ColourKeysReplaceTheSlotColour) {
    pose("fade", 1.0f);
    const Color4F& color = m_skeleton.findSlot("wing_slot")->getColor();
    // The setup colour has no green, so multiplying by the key would leave 0 there instead of 0.5.
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    pose("fade", 2.0f);
    EXPECT_FLOAT_EQ(m_skeleton.findSlot("wing_slot")->getAlpha(), 0.0f);
}

TEST_F(TimelineTest, AttachmentKeysHoldUntilTheNextKey) {
    const Skin* skin = m_data->getDefaultSkin();
    const int eye = m_data->findSlotIndex("eye");
    const Attachment* open = skin->findAttachment(eye, "eye_open");
    const Attachment* closed = skin->findAttachment(eye, "eye_closed");
    const struct {
        float time;
        const Attachment* shown;
    } cases[] = {{0.2f, open}, {0.5f, closed}, {0.74f, closed}, {0.75f, open}, {0.9f, open}, {1.0f, nullptr}};
    // A key takes effect at its exact time, as 0.75 shows against 0.74, and an attachment key can
    // also empty the slot, as at 1.0.
    for (const auto& c : cases) {
        pose("blink", c.time);
        EXPECT_EQ(m_skeleton.findSlot("eye")->getAttachment(), c.shown) << "at " << c.time;
    }
}

TEST_F(TimelineTest, DrawOrderKeysMoveSlotsAndAnEmptyKeyRestoresTheSetupOrder) {
    auto order = [this]() {
        std::vector<std::string> names;
        for (const Slot* slot : m_skeleton.getDrawOrder()) {
            names.push_back(slot->getName());
        }
        return names;
    };
    const std::vector<std::string> setup{"body_slot", "wing_slot", "eye", "hitbox", "hidden"};
    pose("order", 0.25f);
    EXPECT_EQ(order(), setup) << "before the first key";
    pose("order", 0.5f);
    EXPECT_EQ(order(), (std::vector<std::string>{"eye", "body_slot", "wing_slot", "hitbox", "hidden"}));
    // Coming after the moved order, this shows that the key itself puts the slots back.
    pose("order", 1.0f);
    EXPECT_EQ(order(), setup);
}

}  // namespace
}  // namespace eng
