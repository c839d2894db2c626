/*
 * Plays the four scene transitions through the director's main loop and checks the callbacks both
 * scenes receive as well as the pixels on the way. The fixture starts with a red scene already
 * running, and the tests replace it with a blue one wrapped in a transition. Time moves in fixed
 * steps of 1/60 second, so durations turn into frame counts: 0.5 seconds is 30 frames. The fixture
 * holds both scenes in RefPtr, so their logs can still be read after the hand-over.
 */
#include "engine/fx/TransitionFade.h"
#include "engine/fx/TransitionFlipAngular.h"
#include "engine/fx/TransitionProgressRadialCW.h"
#include "engine/fx/TransitionSlideInR.h"

#include "FxGlFixture.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A scene that writes down what the director and the transitions tell it.
class RecordingScene final : public eng::Scene {
public:
    static RecordingScene* create(const eng::Color3B& color) {
        auto* scene = eng::create<RecordingScene>();
        // A small picture stretched over the whole design size.
        eng::Sprite* backdrop = solidSprite(color, 4, 4);
        // 4 x 256 = 1024 and 4 x 192 = 768, the same size the picture test draws at.
        backdrop->setScale(256.0f, 192.0f);
        scene->addChild(backdrop);
        return scene;
    }

    void onEnter() override {
        Scene::onEnter();
        events.push_back("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        events.push_back("entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        events.push_back("leaving");
    }
    void onExit() override {
        Scene::onExit();
        events.push_back("exit");
    }

    std::vector<std::string> events;
};

using Factory = std::function<eng::TransitionScene*(float, eng::Scene*)>;

struct Kind {
    const char* name;
    Factory make;
};

// The lambdas give the create functions one signature. A transition added here joins the hand-over
// test by itself, but the picture test needs rows of its own for it.
const Kind kKinds[] = {
    {"fade", [](float d, eng::Scene* s) { return eng::TransitionFade::create(d, s); }},
    {"flip", [](float d, eng::Scene* s) { return eng::TransitionFlipAngular::create(d, s); }},
    {"radial", [](float d, eng::Scene* s) { return eng::TransitionProgressRadialCW::create(d, s); }},
    {"slide", [](float d, eng::Scene* s) { return eng::TransitionSlideInR::create(d, s); }},
};

class Transition : public FxGlFixture {
protected:
    void SetUp() override {
        FxGlFixture::SetUp();
        m_out = RecordingScene::create(eng::Color3B::RED);
        m_in = RecordingScene::create(eng::Color3B::BLUE);
        m_director->runWithScene(m_out.get());
        frames(1);
        // Drops what the red scene logged on arrival, so a test sees just what its own scene
        // change causes.
        m_out->events.clear();
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_director->mainLoop(1.0f / 60.0f);
        }
    }
    bool inputOn() { return m_director->getEventDispatcher()->isEnabled(); }

    eng::Director* m_director = eng::Director::getInstance();
    eng::RefPtr<RecordingScene> m_out;
    eng::RefPtr<RecordingScene> m_in;
};

TEST_F(Transition, EachHandsOverToTheNewSceneWithInputOffMeanwhile) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // Each pass needs new scenes with empty logs. gtest also calls SetUp before the body and
        // TearDown after it, so both must bear an extra run.
        SetUp();
        eng::TransitionScene* transition = kind.make(0.5f, m_in.get());
        ASSERT_NE(transition, nullptr);
        m_director->replaceScene(transition);
        frames(1);
        EXPECT_EQ(m_director->getRunningScene(), transition);
        EXPECT_FALSE(inputOn());
        EXPECT_EQ(m_out->events, (std::vector<std::string>{"leaving"}));
        EXPECT_EQ(m_in->events, (std::vector<std::string>{"enter"}));

        // 21 frames are 0.35 seconds, still short of 0.5. The 12 after that make 33, past the 30
        // that the transition lasts.
        frames(20);
        EXPECT_EQ(m_director->getRunningScene(), transition);
        EXPECT_FALSE(inputOn());

        frames(12);
        EXPECT_EQ(m_director->getRunningScene(), m_in.get());
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(m_out->events, (std::vector<std::string>{"leaving", "exit"}));
        EXPECT_EQ(m_in->events, (std::vector<std::string>{"enter", "entered"}));
        EXPECT_EQ(m_in->getPosition(), eng::Vec2::ZERO);
        TearDown();
    }
}

TEST_F(Transition, OnlyOneSceneChangeIsInFlight) {
    eng::RefPtr<RecordingScene> intruder = RecordingScene::create(eng::Color3B::GREEN);
    m_director->replaceScene(eng::TransitionFade::create(0.5f, m_in.get()));
    frames(10);
    // Both requests arrive 10 frames into a 30-frame fade, one plain and one wrapped. They are
    // dropped, not queued: the 40 frames that follow would be enough for a queued one to start and
    // log an event.
    m_director->replaceScene(intruder.get());
    m_director->replaceScene(eng::TransitionSlideInR::create(0.2f, intruder.get()));
    frames(40);
    EXPECT_EQ(m_director->getRunningScene(), m_in.get());
    EXPECT_TRUE(intruder->events.empty());
    EXPECT_TRUE(inputOn());
}

TEST_F(Transition, AZeroLengthTransitionHandsOverOnTheNextFrame) {
    m_director->replaceScene(eng::TransitionFade::create(0.0f, m_in.get()));
    frames(3);
    EXPECT_EQ(m_director->getRunningScene(), m_in.get());
    EXPECT_TRUE(inputOn());
}

// What a transition shows part of the way through: one second long, `frames` frames after it entered.
struct Look {
    const char* name;
    int frames;
    int x, y;
    bool red, blue, empty;
};

TEST_F(Transition, EachShowsTheScenesAsItShould) {
    // 15 frames are a quarter of the second and 45 are three quarters. With the slide three
    // quarters in, the blue scene's left edge is at 1024 - 768 = 256, so x = 100 is still red and
    // x = 600 is blue.
    const Look looks[] = {
        {"fade", 15, 512, 384, true, false, false},    // red, half dimmed
        {"fade", 45, 512, 384, false, true, false},    // blue, half dimmed
        {"flip", 15, 512, 384, true, false, false},    // the old scene turning away
        {"flip", 15, 1010, 10, false, false, true},    // its far corner has left the screen
        {"flip", 45, 512, 384, false, true, false},    // the new scene turning in
        {"radial", 15, 700, 600, false, true, false},  // the hand has passed 12 to 3 o'clock
        {"radial", 15, 200, 200, true, false, false},
        {"slide", 30, 100, 384, true, false, false},  // three quarters of the way in
        {"slide", 30, 600, 384, false, true, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(std::string(look.name) + " at frame " + std::to_string(look.frames));
        SetUp();
        for (const Kind& kind : kKinds) {
            // The name must match a row of kKinds. Without a match nothing replaces the red scene,
            // and that is what would be drawn.
            if (std::string(kind.name) == look.name) {
                m_director->replaceScene(kind.make(1.0f, m_in.get()));
            }
        }
        frames(1 + look.frames);
        drawInto(*m_director->getRunningScene(), 1024, 768);
        const Pixel p = at(look.x, look.y);
        if (look.empty) {
            EXPECT_EQ(p[3], 0);
        } else {
            // A full channel dimmed by half is about 127, so a threshold of 60 tells it from a
            // channel that is off.
            EXPECT_EQ(p[0] > 60, look.red) << int(p[0]);
            EXPECT_EQ(p[2] > 60, look.blue) << int(p[2]);
        }
        TearDown();
    }
}

}  // namespace
