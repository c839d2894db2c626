/*
 * Checks the test harness against the engine it drives: scene lookup and taps, recorded platform
 * requests, fresh state, the calendar and screenshots. Tests that need a running scene pass the
 * small tree from buildScene to run, then act through the harness or the engine's global services
 * and read the result back from the harness. Because those services are shared by the process and
 * two harnesses can't coexist, the lifetime of a Harness matters: inner blocks end one before the
 * test looks at what it left behind.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/jni/HostRegistry.h"
#include "engine/storage/Settings.h"

namespace {

using eng::test::Harness;

// scene > layer > [panel (tag 7) > button "Play" (rotated, scaled)], with the layer squeezed to 80 % about its top.
eng::Scene* buildScene() {
    auto* scene = eng::Scene::create();
    auto* layer = eng::Layer::create();
    layer->setAnchorPoint({0.5f, 1.0f});
    layer->setScaleX(0.8f);
    scene->addChild(layer);
    auto* panel = eng::Node::create();
    panel->setTag(7);
    panel->setPosition(512, 384);
    layer->addChild(panel);
    auto* button = eng::Node::create();
    button->setName("Play");
    button->setContentSize({100, 50});
    button->setPosition(200, -100);
    button->setRotation(90);
    panel->addChild(button);
    return scene;
}

TEST(Harness, FindsNodesAnywhereInTheTreeAndTapsTheirCentre) {
    Harness h;
    h.run(buildScene());
    eng::Node* play = h.findByName("Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(h.findByTag(7), play->getParent());
    EXPECT_EQ(h.findByName("Nothing"), nullptr);
    EXPECT_EQ(h.findByTag(99), nullptr);
    EXPECT_EQ(h.findByName<eng::Layer>("Play"), nullptr) << "typed lookup checks the class";

    // Starts off the screen, so a tap that never reaches the listener can't match the expected
    // point.
    eng::Vec2 tapped(-1, -1);
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&tapped](eng::Touch* touch, eng::InputEvent*) {
        tapped = touch->getLocation();
        return true;
    };
    h.getDirector().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, play);
    h.tap(play);
    // The layer squeezes x by 0.8 about its centre: 512 + (712 - 512) * 0.8 = 672.
    EXPECT_NEAR(tapped.x, 672.0f, 0.01f);
    // Only x is scaled, so y is just the panel's 384 plus the button's -100, which is 284. The
    // button's quarter turn leaves its centre in place.
    EXPECT_NEAR(tapped.y, 284.0f, 0.01f);
    EXPECT_NEAR(Harness::centreOnScreen(*play).x, 672.0f, 0.01f);
}

TEST(Harness, RecordsBoxesAddressesSoundsHostCallsAndLog) {
    Harness h;
    h.run(buildScene());
    eng::MessageBox::show("Not Enough Coin", "Information");
    eng::openURL("https://example.org/store");
    eng::AudioEngine::getInstance().playEffect("no such sound.mp3");
    eng::HostRegistry::getInstance().call({"org/ponycare/Host", "showVideo", "()V", {}});
    EXPECT_EQ(h.getMessageBoxes(), (std::vector<eng::test::MessageBoxCall>{{"Not Enough Coin", "Information"}}));
    EXPECT_EQ(h.getOpenedUrls(), (std::vector<std::string>{"https://example.org/store"}));
    // The recorder counts the request by file name, so the sound need not exist.
    EXPECT_EQ(h.getAudio().countPlays("no such sound.mp3"), 1);
    // Stops the test here if the list is empty, since the next line indexes its first element.
    ASSERT_EQ(h.getHostCalls().size(), 1u);
    EXPECT_EQ(h.getHostCalls()[0].methodName, "showVideo");
    EXPECT_TRUE(h.logContains("message box \"Information\": Not Enough Coin"));
}

TEST(Harness, RunsTheFreshStateResetAsItStartsAndAfterItEnds) {
    int runs = 0;
    Harness::setFreshStateReset([&runs] { ++runs; });
    {
        Harness h;
        EXPECT_EQ(runs, 1);
    }
    EXPECT_EQ(runs, 2);
    // The callback holds a reference to the local counter, so it must be cleared before the test
    // returns, or the next harness would call it with a dangling reference.
    Harness::setFreshStateReset({});
}

TEST(Harness, EachHarnessStartsWithAnEmptyStoreInAFolderItRemoves) {
    std::string folder;
    {
        Harness h;
        folder = h.getWritablePath();
        ASSERT_TRUE(std::filesystem::is_directory(folder));
        EXPECT_FALSE(eng::Settings::getInstance().getBool("isFirst"));
        eng::Settings::getInstance().setBool("isFirst", true);
        // Forces the value onto the disk, so the later false reading shows that a new harness
        // doesn't inherit a store that was really saved.
        ASSERT_TRUE(eng::Settings::getInstance().flush());
        EXPECT_TRUE(std::filesystem::exists(folder + eng::Settings::STORE_FILE));
        // The first harness is still alive in this block, so constructing another must throw.
        EXPECT_THROW(Harness second, std::logic_error);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    Harness again;
    EXPECT_NE(again.getWritablePath(), folder);
    EXPECT_FALSE(eng::Settings::getInstance().getBool("isFirst"));
}

TEST(Harness, TheCalendarStartsOnAFixedDayFollowsGameTimeAndCanBeSet) {
    Harness h;
    h.run(buildScene());
    EXPECT_EQ(eng::Calendar::today(), (eng::LocalDate{1, 6, 2024}));
    const std::int64_t before = eng::Calendar::now();
    h.advance(3.0f);
    // The calendar counts whole seconds: 3.0 s is 180 frames of 1/60 s and moves it by 3.
    EXPECT_EQ(eng::Calendar::now() - before, 3);
    h.setToday({31, 12, 2025});
    EXPECT_EQ(eng::Calendar::today(), (eng::LocalDate{31, 12, 2025}));
}

TEST(Harness, ShotWritesTheFrameAsAPng) {
    Harness h;
    const std::string file = h.getWritablePath() + "frame.png";
    EXPECT_FALSE(h.shot(file)) << "nothing is drawn before a scene runs";
    h.run(buildScene());
    ASSERT_TRUE(h.shot(file));
    std::ifstream png(file, std::ios::binary);
    char signature[8] = {};
    png.read(signature, sizeof signature);
    // A PNG file begins with one non-text byte followed by these three letters, hence the offset
    // of 1. The zeroed buffer makes an empty or unreadable file fail the comparison.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

}  // namespace
