/*
 * Plays clips of a small test skeleton through an animation state and checks the resulting pose,
 * track entries, events and log. The fixture builds a skeleton and a state from the same loaded
 * data, and tests move time by hand, so an expected bone value follows from the keys and the
 * seconds passed. The pose carries over from step to step, which makes later checks in a test
 * depend on earlier ones.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace eng {
namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    // One frame as the skeleton node runs it.
    void step(float seconds) {
        // The order counts: apply poses the bones for the time update has just reached, and the
        // world transforms are derived from that pose.
        m_state.update(seconds);
        m_state.apply(m_skeleton);
        m_skeleton.updateWorldTransform();
    }
    std::string currentName() const {
        const TrackEntry* entry = m_state.getCurrent(0);
        return entry ? entry->getAnimation().getName() : "";
    }
    float bodyX() { return m_skeleton.findBone("body")->getX(); }
    float headRotation() { return m_skeleton.findBone("head")->getRotation(); }

    // Declared first because the skeleton and the state below are both initialised from it.
    std::shared_ptr<SkeletonData> m_data = test::loadCritter();
    Skeleton m_skeleton{m_data};
    AnimationState m_state{m_data};
};

TEST_F(AnimationStateTest, ASingleRunHoldsItsLastPoseAndALoopWraps) {
    // "walk" moves the body from x 10 to x 20 over 1 s.
    ASSERT_NE(m_state.setAnimation(0, "walk", false), nullptr);
    step(0.5f);
    EXPECT_FLOAT_EQ(bodyX(), 15.0f);
    step(0.75f);
    EXPECT_FLOAT_EQ(bodyX(), 20.0f);
    step(5.0f);
    EXPECT_FLOAT_EQ(bodyX(), 20.0f);
    ASSERT_NE(m_state.getCurrent(0), nullptr) << "the ended entry stays to hold the pose";
    EXPECT_TRUE(m_state.getCurrent(0)->isComplete());

    m_state.setAnimation(0, "walk", true);
    // 1.25 s into a 1 s loop is 0.25 s into the second pass: 10 + 0.25 * 10 = 12.5.
    step(1.25f);
    EXPECT_FLOAT_EQ(bodyX(), 12.5f);
    EXPECT_FLOAT_EQ(m_state.getCurrent(0)->getAnimationTime(), 0.25f);
    EXPECT_FALSE(m_state.getCurrent(0)->isComplete());
}

TEST_F(AnimationStateTest, QueuedEntriesStartWhenThePreviousEndsOrAfterTheirDelay) {
    // After a loop, a delay of 0 waits for the end of the loop under way.
    m_state.setAnimation(0, "walk", true);
    step(1.3f);
    ASSERT_NE(m_state.addAnimation(0, "spin", false, 0), nullptr);
    EXPECT_FLOAT_EQ(m_state.getCurrent(0)->getTrackTime(), 1.3f);
    // The loop under way ends at 2.0 s. 1.3 + 0.6 = 1.9 falls short of it; the next 0.2 reaches
    // 2.1, and spin starts with the 0.1 s left over.
    step(0.6f);
    EXPECT_EQ(currentName(), "walk");
    step(0.2f);
    EXPECT_EQ(currentName(), "spin");
    EXPECT_NEAR(m_state.getCurrent(0)->getTrackTime(), 0.1f, 1e-5);

    // A chain of single runs: each starts as the one before ends, a positive delay counts from its start.
    m_state.setAnimation(0, "walk", false);
    // -1 waits for the end as 0 does and is no offset from it, or fade would already play at 0.9.
    // Fade starts at 1.0 and blink at 1.5, so 1.45 still shows fade and 1.55 shows blink.
    m_state.addAnimation(0, "fade", false, -1);
    m_state.addAnimation(0, "blink", false, 0.5f);
    step(0.9f);
    EXPECT_EQ(currentName(), "walk");
    step(0.2f);
    EXPECT_EQ(currentName(), "fade");
    step(0.35f);
    EXPECT_EQ(currentName(), "fade");
    step(0.1f);
    EXPECT_EQ(currentName(), "blink");

    // An entry that has ended and holds its pose is followed at once.
    step(3.0f);
    m_state.addAnimation(0, "walk", false, 0);
    // The whole 0.25 s goes to walk; the time blink spent holding past its end is not handed on.
    step(0.25f);
    EXPECT_EQ(currentName(), "walk");
    EXPECT_FLOAT_EQ(bodyX(), 12.5f);
}

TEST_F(AnimationStateTest, OnAnEmptyTrackAnAddedEntryPlaysAtOnceOrAfterItsDelay) {
    m_state.addAnimation(0, "walk", false, 0);
    step(0.5f);
    EXPECT_FLOAT_EQ(bodyX(), 15.0f);

    m_state.clearTracks();
    m_state.addAnimation(0, "walk", false, 1.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(bodyX(), 15.0f) << "waiting: the pose is left alone";
    // Of the 1.25 s since the entry was added, 1.0 went to waiting, which leaves walk at 0.25 s.
    step(0.75f);
    EXPECT_FLOAT_EQ(bodyX(), 12.5f);
}

TEST_F(AnimationStateTest, ClearingTracksLeavesThePoseAsItIs) {
    m_state.setAnimation(0, "walk", true);
    m_state.addAnimation(0, "spin", false, 0);
    step(0.5f);
    m_state.clearTracks();
    EXPECT_EQ(m_state.getCurrent(0), nullptr);
    step(2.0f);
    EXPECT_FLOAT_EQ(bodyX(), 15.0f);
    EXPECT_EQ(currentName(), "") << "the queued entry went with the track";

    m_state.setAnimation(1, "spin", false);
    m_state.clearTrack(1);
    // Track 7 was not used before, so clearing and querying it must cope with an index that has no
    // entry.
    m_state.clearTrack(7);
    EXPECT_EQ(m_state.getCurrent(1), nullptr);
    EXPECT_EQ(m_state.getCurrent(7), nullptr);
}

TEST_F(AnimationStateTest, UnknownAnimationsAndTracksAreLoggedAndChangeNothing) {
    m_state.setAnimation(0, "walk", true);
    test::LogCapture log;
    EXPECT_EQ(m_state.setAnimation(0, "gallop", true), nullptr);
    EXPECT_EQ(m_state.addAnimation(0, "gallop", true, 0), nullptr);
    EXPECT_EQ(m_state.setAnimation(-1, "walk", true), nullptr);
    EXPECT_TRUE(log.contains("skeleton critter.json: no animation 'gallop'"));
    EXPECT_TRUE(log.contains("track -1"));
    EXPECT_EQ(currentName(), "walk");
}

TEST_F(AnimationStateTest, WhatOnlyTheReplacedAnimationMovedReturnsToTheSetupPose) {
    m_state.setAnimation(0, "spin", false);
    step(1.5f);
    EXPECT_NEAR(headRotation(), 225.0f, 1e-3);
    // The game hides a slot no animation keys; that must survive every change of animation.
    m_skeleton.findSlot("eye")->setAlpha(0);

    m_state.setAnimation(0, "walk", false);
    step(0.5f);
    // Spin had turned the head 135 degrees past its setup 90. Resetting the whole skeleton would
    // also undo the hidden eye, so only what spin moved may go back.
    EXPECT_FLOAT_EQ(headRotation(), 90.0f);
    EXPECT_FLOAT_EQ(bodyX(), 15.0f);
    EXPECT_EQ(m_skeleton.findSlot("eye")->getAlpha(), 0.0f);

    // The same through the queue.
    m_state.addAnimation(0, "spin", false, 0);
    step(0.75f);
    EXPECT_EQ(currentName(), "spin");
    EXPECT_FLOAT_EQ(bodyX(), 10.0f);
}

TEST_F(AnimationStateTest, EventsFireOncePerPassAndListenersMayChangeTheTracks) {
    std::vector<std::string> fired;
    m_state.setEventListener([&](int track, const SkeletonEvent& event) {
        EXPECT_EQ(track, 0);
        fired.push_back(event.stringValue);
    });
    m_state.setAnimation(0, "walk", true);
    // Five quarter seconds are 1.25 passes: left and right from the first, left again from the
    // second.
    for (int i = 0; i < 5; ++i) {
        step(0.25f);
    }
    EXPECT_EQ(fired, (std::vector<std::string>{"left", "right", "left"}));

    // The listener removes the entry whose event is being reported, and the rest of that step must
    // still run.
    m_state.setEventListener([this](int, const SkeletonEvent&) { m_state.clearTracks(); });
    m_state.setAnimation(0, "walk", true);
    step(0.1f);
    EXPECT_EQ(m_state.getCurrent(0), nullptr);
}

}  // namespace
}  // namespace eng
