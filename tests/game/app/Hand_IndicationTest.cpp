// The hint overlay over a plain scene: taps, glides, arrow hops and bursts on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Layer.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/Hand_Indication.h"
#include "tests/support/Harness.h"

namespace {

// Keeps plain pointers to the hint's sprites, which stay valid while the scene that holds the hint
// is running.
class Hand_IndicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        hint = Hand_Indication::create();
        h.runInNewScene(hint);
        // The sprites are looked up by name, which works only once the hint is in the running
        // scene.
        hand = h.findByName<eng::Sprite>("Hint_Hand");
        arrow = h.findByName<eng::Sprite>("Hint_Arrow");
    }

    // Returns the emitters in child order, skipping the hand, rings and arrow. The burst test
    // relies on that order: index 0 is the first one it asked for.
    std::vector<eng::ParticleSystemQuad*> bursts() const {
        std::vector<eng::ParticleSystemQuad*> found;
        for (eng::Node* child : hint->getChildren()) {
            if (auto* burst = dynamic_cast<eng::ParticleSystemQuad*>(child)) found.push_back(burst);
        }
        return found;
    }

    eng::test::Harness h;
    Hand_Indication* hint = nullptr;
    eng::Sprite* hand = nullptr;
    eng::Sprite* arrow = nullptr;
};

TEST_F(Hand_IndicationTest, EverythingWaitsTransparentAtThePark) {
    for (const char* name : {"Hint_Hand", "Hint_Ring_1", "Hint_Ring_2", "Hint_Arrow"}) {
        eng::Node* sprite = h.findByName(name);
        EXPECT_EQ(sprite->getPosition(), Park_Position) << name;
        EXPECT_EQ(sprite->getOpacity(), 0) << name;
    }
    EXPECT_EQ(hand->getScale(), 0.0f);
    // The hand's position is a point on its top edge, 0.3 of the width from the left, while the
    // arrow's is the middle of its bottom edge.
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0.3f, 1.0f));
    EXPECT_EQ(arrow->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
    // Hiding what was never shown must change nothing.
    hint->HideHand();
    hint->HideArrow();
    EXPECT_EQ(hand->getPosition(), Park_Position);
    EXPECT_EQ(arrow->getOpacity(), 0);
}

TEST_F(Hand_IndicationTest, ATapDoubleTapsAtItsPointAndANewTapStartsOver) {
    // The hand gets its angle and scale at once but shows only after the 0.5 s delay: still clear
    // at 0.45 s, solid at 0.55 s. The last two numbers are the offset of the tap, here 10 across
    // and 0 up.
    hint->Tap_Effect({300, 300}, 20, 0.5f, 1.5f, -1, 10, 0);
    EXPECT_EQ(hand->getRotation(), 20.0f);
    EXPECT_EQ(hand->getScale(), 1.5f * Design_Scale);
    h.advance(0.45f);
    EXPECT_EQ(hand->getOpacity(), 0);
    h.advance(0.1f);
    EXPECT_EQ(hand->getOpacity(), 255);
    float furthest = 300.0f;
    // Every frame is checked, so a jump outside 300..310 can't hide between samples. The furthest
    // point then shows that the hand really travels nearly the full 10 units.
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        EXPECT_GE(hand->getPositionX(), 300.0f - 1e-3f);
        EXPECT_LE(hand->getPositionX(), 310.0f + 1e-3f);
        furthest = std::max(furthest, hand->getPositionX());
    }
    EXPECT_GT(furthest, 309.0f);

    // The first tap repeats for ever and isn't hidden first. The new call must stop it, move the
    // hand and make it clear at once, then wait out its own delay of 1 s.
    hint->Tap_Effect({600, 200}, 0, 1.0f, 1.0f, -1, 0, 8);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(600, 200));
    EXPECT_EQ(hand->getOpacity(), 0);
    h.advance(0.9f);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(600, 200));
    EXPECT_EQ(hand->getOpacity(), 0);
    for (int i = 0; i < 120; ++i) {
        h.frames(1);
        // The new tap has no sideways offset, so a change in x would mean the old one was still
        // running.
        EXPECT_EQ(hand->getPositionX(), 600.0f);
        EXPECT_GE(hand->getPositionY(), 200.0f - 1e-3f);
        EXPECT_LE(hand->getPositionY(), 208.0f + 1e-3f);
    }
    EXPECT_EQ(hand->getOpacity(), 255);
    hint->HideHand();
    EXPECT_EQ(hand->getPosition(), Park_Position);
    EXPECT_EQ(hand->getOpacity(), 0);
    // Shows that the endless tap has stopped and doesn't pull the hand back from the park.
    h.advance(2.0f);
    EXPECT_EQ(hand->getPosition(), Park_Position);
}

TEST_F(Hand_IndicationTest, ATapOfZeroTimesShowsTheHandStill) {
    hint->Tap_Effect({400, 500}, 0, 0.5f, 1.0f, 0, 10, 10);
    h.advance(0.6f);
    EXPECT_EQ(hand->getOpacity(), 255);
    h.advance(3.0f);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(400, 500));
    EXPECT_EQ(hand->getOpacity(), 255);
    // The fade-in was the only thing to run: the offsets of 10 go unused, and the hand stays
    // visible until something hides it.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(Hand_IndicationTest, AGlideAfterHideWaitsInvisibleAndEndsParked) {
    hint->HideHand();
    // The wait is 3 s and there are two glides. The hand stands at its start but clear at 2.9 s,
    // is under way at 3.5 s and has arrived at 4 s, a second into its first glide.
    hint->OneWayMove({100, 100}, {500, 100}, 0, 3.0f, 1.0f, 2);
    h.advance(2.9f);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(100, 100));
    EXPECT_EQ(hand->getOpacity(), 0);
    h.advance(0.6f);
    EXPECT_EQ(hand->getOpacity(), 255);
    EXPECT_GT(hand->getPositionX(), 100.0f);
    EXPECT_LT(hand->getPositionX(), 500.0f);
    h.advance(0.5f);
    EXPECT_EQ(hand->getPosition(), eng::Vec2(500, 100));
    // Two glides of 1.5 s: parked from 6 s on.
    h.advance(1.85f);
    // At 5.85 s the second glide is still unfinished; the next step goes to 6.05 s, just past 3 +
    // 2 * 1.5 = 6.
    EXPECT_NE(hand->getPosition(), Park_Position);
    h.advance(0.2f);
    EXPECT_EQ(hand->getPosition(), Park_Position);
    EXPECT_EQ(hand->getOpacity(), 0);
}

TEST_F(Hand_IndicationTest, AGlideRepeatsForEverWithMinusOne) {
    hint->OneWayMove({100, 100}, {500, 100}, 0, 0.0f, 1.0f, -1);
    // Long enough for 20 glides of 1.5 s, so a hidden limit below that would show.
    h.advance(30.0f);
    EXPECT_NE(hand->getPosition(), Park_Position);
    EXPECT_GT(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(Hand_IndicationTest, TheArrowFadesInAfterItsDelayThenHops) {
    hint->HideArrow();
    // The samples fall at 0.95 s, before the 1 s delay ends, at 1.1 s, when the arrow is solid,
    // and at 1.3 s, when it is above its resting height of 200.
    hint->ArrowHint({200, 200}, 0, 1.0f, 1.0f, 3);
    h.advance(0.95f);
    EXPECT_EQ(arrow->getOpacity(), 0);
    h.advance(0.15f);
    EXPECT_EQ(arrow->getOpacity(), 255);
    h.advance(0.2f);
    EXPECT_GT(arrow->getPositionY(), 200.0f);
    // Three hops of 0.5 s, then parked.
    h.advance(1.4f);
    EXPECT_EQ(arrow->getPosition(), Park_Position);
    EXPECT_EQ(arrow->getOpacity(), 0);
}

TEST_F(Hand_IndicationTest, OnlyTheNewestBurstOfAKindBurstsEachTimeAWaitEnds) {
    // The flag picks the kind: true plays completion.mp3 and false plays tool_particle.mp3. Two
    // bursts of the first kind are asked for, and one of the second.
    hint->Particle({300, 300}, 0.5f, true);
    hint->Particle({400, 300}, 0.5f, true);
    hint->Particle({500, 300}, 0.0f, false);
    ASSERT_EQ(bursts().size(), 3u);
    for (eng::ParticleSystemQuad* burst : bursts()) EXPECT_FALSE(burst->isActive());
    // A delay of zero still needs a frame before its burst starts, so all three were idle above.
    h.frames(2);
    EXPECT_TRUE(bursts()[2]->isActive());
    EXPECT_EQ(h.getAudio().countPlays("tool_particle.mp3"), 1);
    EXPECT_EQ(h.getAudio().countPlays("completion.mp3"), 0);
    h.advance(0.5f);
    EXPECT_FALSE(bursts()[0]->isActive());
    EXPECT_TRUE(bursts()[1]->isActive());
    // Both waits end at 0.5 s and each plays the sound, but both act on the newest burst of their
    // kind. The first one therefore never starts, though the sound is heard twice.
    EXPECT_EQ(h.getAudio().countPlays("completion.mp3"), 2);
}

}  // namespace
