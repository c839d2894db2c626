// The timed sound step: it holds a sequence for its duration and its sound never outlasts it.
#include <gtest/gtest.h>

#include "engine/audio/AudioEvent.h"
#include "engine/core/CallFunc.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "game/app/SoundAction.h"
#include "tests/support/Harness.h"

namespace {

using Type = eng::AudioEvent::Type;

class SoundActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frames of 10 ms let the tests stop just before and just after the end of a sound.
        h.getDirector().setAnimationInterval(0.01);
        node = eng::Node::create();
        scene = h.runInNewScene(node);
        h.getAudio().clear();
    }

    // The effects stopped so far, by id.
    std::vector<int> stoppedIds() {
        // Repeats are kept, so comparing with a list of one id also proves that the sound was
        // stopped only once.
        std::vector<int> ids;
        for (const eng::AudioEvent& event : h.getAudio().getEvents()) {
            if (event.type == Type::EffectStopped) {
                ids.push_back(event.effectId);
            }
        }
        return ids;
    }

    eng::test::Harness h;
    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

TEST_F(SoundActionTest, HoldsItsSequenceForItsDurationAndCutsTheSoundOffThen) {
    bool after = false;
    SoundAction* sound = SoundAction::create("background_music.mp3", 0.5f);
    // The callback comes second in the sequence, so the flag turns true only when the sound step
    // reports itself done.
    node->runAction(eng::Sequence::create(sound, eng::CallFunc::create([&after] { after = true; })));
    // The sound starts with the action's first run, not in create, so a frame has to pass before
    // the id can be read.
    h.frames(1);
    EXPECT_EQ(h.getAudio().getPlayedFiles(), std::vector<std::string>{"background_music.mp3"});
    EXPECT_NE(sound->getID(), 0u);
    EXPECT_EQ(sound->getFileName(), "background_music.mp3");
    const int id = static_cast<int>(sound->getID());

    // 0.01 + 0.47 = 0.48 s is still inside the 0.5 s; the next 0.03 s brings it to 0.51 s.
    h.advance(0.47f);
    EXPECT_FALSE(after);
    EXPECT_TRUE(stoppedIds().empty());
    h.advance(0.03f);
    EXPECT_TRUE(after);
    EXPECT_EQ(stoppedIds(), std::vector<int>{id});
}

TEST_F(SoundActionTest, StoppingTheNodesStepsStopsTheSound) {
    SoundAction* sound = SoundAction::create("popup_on.mp3", 0.89f);
    node->runAction(sound);
    h.advance(0.2f);
    // Read before the stop, because this test holds no reference that would keep the action alive
    // afterwards.
    const int id = static_cast<int>(sound->getID());
    node->stopAllActions();
    EXPECT_EQ(stoppedIds(), std::vector<int>{id});
}

TEST_F(SoundActionTest, TheFactoryNeverGivesNullAndCopiesKeepFileAndDuration) {
    SoundAction* negative = SoundAction::create("Panel Entry.mp3", -1.0f);
    ASSERT_NE(negative, nullptr);
    // A negative duration is raised to zero, and the id stays 0 because the action has not been
    // run.
    EXPECT_FLOAT_EQ(negative->getDuration(), 0.0f);
    EXPECT_EQ(negative->getID(), 0u);

    SoundAction* original = SoundAction::create("Panel Entry.mp3", 0.5f);
    // A sound cannot run backwards, so reverse gives a plain copy just as clone does.
    for (SoundAction* copy : {original->clone(), original->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        EXPECT_EQ(copy->getFileName(), "Panel Entry.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 0.5f);
    }
}

}  // namespace
