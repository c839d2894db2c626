// The scene template's build tail, its options, its touch and back-key handling and its voices, on the headless
// harness.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/Screen_Template.h"
#include "game/care/Stable_Clean_View.h"
#include "game/puzzles/Memory_Match.h"
#include "game/puzzles/spot_the_difference.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

// A screen with nothing in it that counts what reaches it; built with the options of the test.
class ProbeScreen final : public Screen_Template {
public:
    // Static because createScene takes no arguments: a test sets it before the scene is created,
    // and the constructor hands it to the base. SetUp resets it so that one test's options do not
    // carry into the next.
    static inline Options s_options;

    static eng::Scene* createScene() { return Screen_Template::createScene<ProbeScreen>(); }

    ProbeScreen() : Screen_Template(s_options) {}

    int built = 0;
    int began = 0;
    int moved = 0;
    int ended = 0;
    int backs = 0;

private:
    void buildContent() override { ++built; }
    // Returning true claims the touch, which is what brings its moves and its end to this layer
    // too.
    bool onTouchesBegan(eng::Touch*, eng::InputEvent*) override {
        ++began;
        return true;
    }
    void onTouchesMoved(eng::Touch*, eng::InputEvent*) override { ++moved; }
    void onTouchesEnded(eng::Touch*, eng::InputEvent*) override { ++ended; }
    void onKeyReleased(eng::KeyCode, eng::InputEvent*) override { ++backs; }
};

// A screen that points a shared global at itself, as an activity does with its panel.
class GlobalOwnerScreen final : public Screen_Template {
public:
    static inline eng::Node* s_shared = nullptr;

    static eng::Scene* createScene() { return Screen_Template::createScene<GlobalOwnerScreen>(); }

    GlobalOwnerScreen() : Screen_Template({}) {}

private:
    // Registers the pointer together with its owner, so that the template can clear it when this
    // screen goes, provided it still points here.
    void buildContent() override { setSceneGlobal<eng::Node>(s_shared, this); }
};

class ScreenTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The squeeze depends on this flag, so it is set for every test; the test of the
        // unsqueezed layer turns it off again before it starts the screen.
        isIphon5 = true;
        ProbeScreen::s_options = {};
    }
    // Runs a fresh probe scene and returns its layer. Options and the wide-screen flag have to be
    // set before the call, because the layer takes them in while it is built.
    ProbeScreen* start() {
        h.run(ProbeScreen::createScene());
        return layerOf(h.getScene());
    }

    static ProbeScreen* layerOf(eng::Scene* scene) { return eng::test::mainLayer<ProbeScreen>(scene); }

    eng::test::Harness h;
};

TEST_F(ScreenTemplateTest, TheUsualTailSqueezesAnchorsAtTheTopCentreAndListens) {
    ProbeScreen* layer = start();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->built, 1);
    // The layer spans 1280 units, from -128 to 1152, and 1280 * 0.8 = 1024 fits the screen. The
    // anchor at x 0.5 keeps the centre fixed: 512 + (1152 - 512) * 0.8 = 1024.
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
    EXPECT_TRUE(layer->isScheduled("viewScale"));
    // Layer x 512 stays in the middle, -128 and 1152 land on the screen edges.
    EXPECT_NEAR(layer->convertToWorldSpace({512, 0}).x, 512.0f, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({-128, 0}).x, 0.0f, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({1152, 0}).x, 1024.0f, 1e-3);
}

TEST_F(ScreenTemplateTest, WithoutTheWideScreenFlagNothingIsSqueezed) {
    isIphon5 = false;
    ProbeScreen* layer = start();
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
}

TEST_F(ScreenTemplateTest, TouchPointIsKeptInLayerSpaceAndTheTouchIsNotSwallowed) {
    eng::Scene* scene = ProbeScreen::createScene();
    // Built only for its layer, which is then moved into the first scene, so both layers go
    // through the normal creation path.
    eng::Scene* second = ProbeScreen::createScene();
    // A second screen layer above the first: both hear the touch.
    ProbeScreen* above = layerOf(second);
    // Leaving the parent could drop the last reference and destroy the layer, so one is held until
    // the new scene has taken its own.
    above->retain();
    above->removeFromParent();
    scene->addChild(above);
    above->release();
    h.run(scene);
    ProbeScreen* below = layerOf(scene);

    h.press(512 + 80, 300);
    // Squeezed to 0.8 about x 512: a screen point 80 right of the centre is 100 right in the layer.
    EXPECT_NEAR(below->Touch_Point.x, 612.0f, 1e-3);
    // The y coordinate passes through unchanged, since only the width is squeezed.
    EXPECT_NEAR(below->Touch_Point.y, 300.0f, 1e-3);
    // 40 to the left on the screen is 40 / 0.8 = 50 in the layer, so x becomes 512 - 50 = 462.
    // Moves update the point just as the press did.
    h.move(512 - 40, 200);
    EXPECT_NEAR(below->Touch_Point.x, 462.0f, 1e-3);
    h.release(512, 100);
    EXPECT_NEAR(below->Touch_Point.x, 512.0f, 1e-3);
    EXPECT_NEAR(below->Touch_Point.y, 100.0f, 1e-3);
    // One of each on both layers shows that the upper one did not keep the touch from the lower
    // one.
    for (const ProbeScreen* layer : {below, above}) {
        EXPECT_EQ(layer->began, 1);
        EXPECT_EQ(layer->moved, 1);
        EXPECT_EQ(layer->ended, 1);
    }
}

TEST_F(ScreenTemplateTest, BackWithinTwoSecondsIsIgnoredAndOnlyKeyCodeSixArrivesAfterwards) {
    ProbeScreen* layer = start();
    h.back();
    h.advance(1.8f);
    h.back();
    EXPECT_EQ(layer->backs, 0);
    EXPECT_FALSE(layer->isKeyBackOn());

    // 1.8 + 0.3 = 2.1 s after entry, just past the wait. The two earlier presses were dropped, not
    // kept for later, so the next one counts as the first.
    h.advance(0.3f);
    EXPECT_TRUE(layer->isKeyBackOn());
    h.back();
    EXPECT_EQ(layer->backs, 1);
    // Another key code does reach the dispatcher, but the template filters it out before
    // onKeyReleased.
    h.getDirector().getEventDispatcher()->dispatchKeyReleased(eng::KeyCode::None);
    EXPECT_EQ(layer->backs, 1);

    layer->KeyBackOff();
    h.back();
    EXPECT_EQ(layer->backs, 1);
}

TEST_F(ScreenTemplateTest, DeparturesFromTheTailFollowTheOptions) {
    // Every departure is switched on at once; an option left out of such a list keeps its default,
    // as the touch listener does in the bubble-game test.
    ProbeScreen::s_options = {.squeeze = Screen_Template::Squeeze::None,
                              .keyBackAfterTwoSeconds = false,
                              .topCentreAnchor = false,
                              .viewScale = Screen_Template::ViewScale::None,
                              .touchListener = false};
    ProbeScreen* layer = start();
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(layer->isScheduled("viewScale"));
    h.tap(300, 300);
    EXPECT_EQ(layer->began, 0);
    // Well beyond the two-second wait, so a count of zero means the key was never switched on, not
    // that the wait was still running.
    h.advance(3.0f);
    h.back();
    EXPECT_EQ(layer->backs, 0);
}

TEST_F(ScreenTemplateTest, TheBubbleGamesSqueezeTheHeightAboutTheCentre) {
    ProbeScreen::s_options = {.squeeze = Screen_Template::Squeeze::YAboutCentre,
                              .keyBackAfterTwoSeconds = false,
                              .topCentreAnchor = false,
                              .viewScale = Screen_Template::ViewScale::None};
    ProbeScreen* layer = start();
    EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 0.8f);
    // The centre line y 384 is the fixed point of this squeeze. The point at 768 comes down to 384
    // + 307.2 = 691.2, leaving an equal gap above and below.
    EXPECT_NEAR(layer->convertToWorldSpace({0, 384}).y, 384.0f, 1e-3);
    EXPECT_NEAR(layer->convertToWorldSpace({0, 768}).y, 384.0f + 0.8f * 384.0f, 1e-3);
}

TEST_F(ScreenTemplateTest, TheScaleMyViewStepKeepsTheHeightAtOneEveryFrame) {
    ProbeScreen::s_options.viewScale = Screen_Template::ViewScale::ScaleMyView;
    ProbeScreen* layer = start();
    // Spoils the height by hand: a step that ran only once at the start would leave it at 0.5,
    // whereas a step run on each frame puts it back. The squeezed width has to survive that step.
    layer->setScaleY(0.5f);
    h.frames(1);
    EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getScaleX(), 0.8f);
}

TEST_F(ScreenTemplateTest, TheInputSwitchIsGlobal) {
    ProbeScreen* layer = start();
    // The call goes through one layer but turns off the shared event dispatcher, so input stays
    // off for everything until Touch_Enable is called.
    layer->Touch_Disable();
    EXPECT_FALSE(h.getDirector().getEventDispatcher()->isEnabled());
    h.tap(300, 300);
    EXPECT_EQ(layer->began, 0);
    layer->Touch_Enable();
    h.tap(300, 300);
    EXPECT_EQ(layer->began, 1);
}

TEST_F(ScreenTemplateTest, VoicesAreDrawnEvenlyFromTheirTables) {
    struct Case {
        void (Screen_Template::*speak)();
        std::vector<std::string> voices;
    };
    const Case cases[] = {
        {&Screen_Template::appriciation,
         {"amzing.mp3", "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3", "perfect.mp3", "Vary_Good.mp3",
          "Well_Done.mp3"}},
        {&Screen_Template::wrong_appriciation, {"No.mp3", "ohono.mp3", "wrong_ans123.mp3", "girl-oops-try-again.mp3"}},
    };
    ProbeScreen* layer = start();
    for (const Case& c : cases) {
        // The plays are counted per table, so what the previous case played has to go first.
        h.getAudio().clear();
        // Makes the expected count 700 for each voice, whatever the size of the table: 7 voices
        // give 4900 draws, 4 voices give 2800.
        const int draws = 700 * static_cast<int>(c.voices.size());
        for (int i = 0; i < draws; ++i) {
            (layer->*c.speak)();
        }
        EXPECT_EQ(static_cast<int>(h.getAudio().getPlayedFiles().size()), draws);
        for (const std::string& voice : c.voices) {
            SCOPED_TRACE(voice);
            // For an even draw the standard deviation is about 24 with 7 voices (the root of 4900
            // * 1/7 * 6/7) and about 23 with 4, so 120 is roughly five deviations. Chance hardly
            // ever fails this, but a voice drawn at a clearly different rate does.
            EXPECT_NEAR(h.getAudio().countPlays(voice), 700, 120);
        }
    }
    h.getAudio().clear();
    layer->Tap_Sound();
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
}

TEST_F(ScreenTemplateTest, ASceneGlobalIsClearedWhenItsSceneGoesUnlessANewerSceneHoldsIt) {
    h.run(GlobalOwnerScreen::createScene());
    ASSERT_NE(GlobalOwnerScreen::s_shared, nullptr);
    // Replacing the running scene destroys the owner, which is the moment the global has to be
    // cleared.
    h.run(ProbeScreen::createScene());
    EXPECT_EQ(GlobalOwnerScreen::s_shared, nullptr);

    // The next scene takes the global over while the first one still lives (as it does during a fade).
    eng::Scene* older = GlobalOwnerScreen::createScene();
    // Keeps the older scene alive while the newer one takes the global over; without it the older
    // one could go first and the test would not cover the overlap.
    older->retain();
    h.run(GlobalOwnerScreen::createScene());
    eng::Node* newer = GlobalOwnerScreen::s_shared;
    ASSERT_NE(newer, nullptr);
    // Destroys the older scene only now. Its clean-up has to compare the global with its own node
    // and leave it alone, because it points to the newer one.
    older->release();
    EXPECT_EQ(GlobalOwnerScreen::s_shared, newer);
}

TEST_F(ScreenTemplateTest, ActivitiesLeaveNoPanelOrHintPointerBehind) {
    struct Case {
        const char* name;
        eng::Scene* (*create)();
        setting_panel** panel;
        Hand_Indication** hint;
    };
    const Case cases[] = {
        {"stable", &Stable_Clean_View::createScene, &SC_setting, &SC_Hand_Indication},
        {"memory", &Memory_Match::createScene, &setting_Memory_Match, &Hand_Memory_Match},
        {"spot", &spot_the_difference::createScene, &setting_spot, &Hand_spot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.run(c.create());
        // Checked while the activity runs, so that the null afterwards proves a clearing and not a
        // pointer that was never set.
        EXPECT_NE(*c.panel, nullptr);
        EXPECT_NE(*c.hint, nullptr);
        h.run(ProbeScreen::createScene());
        EXPECT_EQ(*c.panel, nullptr);
        EXPECT_EQ(*c.hint, nullptr);
    }
    // The spot game's pixel test holds textures, which must go while the harness's GL context lives.
    PixelCollision::destroyInstance();
}

}  // namespace
