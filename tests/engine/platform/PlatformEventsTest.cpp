/*
 * Sends touches, the back key and background switches through the harness, then checks what a
 * scene's listeners hear and how the frame count, the animation state and the virtual clock
 * respond. An input log attaches listeners to a layer and turns each event into a line of text;
 * after its actions a test takes the lines and compares them in order. The application hooks are
 * tested with a second log, attached to the scene which the launched application runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"
#include "tests/support/Harness.h"

namespace {

// Writes every touch and key the scene hears as "began 0 100,200".
class InputLog {
public:
    // The callbacks keep a pointer to this object, so it must stay at one address and outlive the
    // last event delivered to the node.
    explicit InputLog(eng::Node* node) {
        auto* touches = eng::EventListenerTouchOneByOne::create();
        // Captured by value in each touch callback, since this local is gone once the constructor
        // returns. Coordinates are cut to whole points.
        const auto record = [this](const char* what, eng::Touch* touch) {
            const eng::Vec2 at = touch->getLocation();
            m_lines.push_back(std::string(what) + " " + std::to_string(touch->getID()) + " " +
                              std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
        };
        touches->onTouchBegan = [record](eng::Touch* t, eng::InputEvent*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [record](eng::Touch* t, eng::InputEvent*) { record("moved", t); };
        touches->onTouchEnded = [record](eng::Touch* t, eng::InputEvent*) { record("ended", t); };
        touches->onTouchCancelled = [record](eng::Touch* t, eng::InputEvent*) { record("cancelled", t); };
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode key, eng::InputEvent*) {
            m_lines.push_back("key " + std::to_string(static_cast<int>(key)));
        };
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, node);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, node);
    }

    // Hands over the lines and leaves the log empty, so a second call reports just what came after
    // the first.
    std::vector<std::string> take() { return std::exchange(m_lines, {}); }

private:
    std::vector<std::string> m_lines;
};

class HookCounter final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        auto* scene = eng::Scene::create();
        // The test attaches its input log to this layer, which it finds as the scene's first
        // child.
        scene->addChild(eng::Layer::create());
        eng::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        // Stopping here and starting again in the foreground hook is what the test sees through
        // isAnimating().
        eng::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        ++foregrounds;
        eng::Director::getInstance()->startAnimation();
    }
    int backgrounds = 0;
    int foregrounds = 0;
};

class PlatformEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layer = eng::Layer::create();
        m_harness.runInNewScene(layer);
        m_input = std::make_unique<InputLog>(layer);
    }
    eng::test::Harness m_harness;
    std::unique_ptr<InputLog> m_input;
};

TEST_F(PlatformEventsTest, TouchesReachTheSceneOneFrameEachInDesignPoints) {
    const unsigned before = m_harness.getDirector().getTotalFrames();
    m_harness.press(100, 200);
    m_harness.move(150, 250);
    m_harness.release(160, 260);
    m_harness.tap(512, 384);
    // Press, move and release take one frame each and the tap takes two, one for its beginning and
    // one for its end: 3 + 2 = 5.
    EXPECT_EQ(m_harness.getDirector().getTotalFrames(), before + 5);
    EXPECT_EQ(m_input->take(), (std::vector<std::string>{"began 0 100,200", "moved 0 150,250", "ended 0 160,260",
                                                         "began 0 512,384", "ended 0 512,384"}));
}

TEST_F(PlatformEventsTest, ASecondFingerIsItsOwnTouchAndStrayInputIsDropped) {
    m_harness.press(10, 10);
    m_harness.press(900, 700, 1);
    m_harness.press(20, 20);     // already down
    m_harness.move(50, 60, 2);   // never pressed
    m_harness.release(5, 5, 3);  // never pressed
    m_harness.release(910, 690, 1);
    m_harness.cancel();
    // Finger 1 is already up when cancel() runs, so just finger 0 is cancelled, and at 10,10: the
    // dropped second press did not move it to 20,20.
    EXPECT_EQ(m_input->take(),
              (std::vector<std::string>{"began 0 10,10", "began 1 900,700", "ended 1 910,690", "cancelled 0 10,10"}));
    EXPECT_TRUE(m_harness.logContains("touch 0 is already down"));
}

TEST_F(PlatformEventsTest, BackIsKeyCodeSixReleased) {
    m_harness.back();
    EXPECT_EQ(m_input->take(), (std::vector<std::string>{"key 6"}));
}

TEST_F(PlatformEventsTest, BackgroundCancelsFingersAndCallsEachHookOnce) {
    HookCounter application;
    ASSERT_TRUE(m_harness.launch(application));
    auto* layer = m_harness.getScene()->getChildren().front();
    // Launching ran the application's own scene, so a new log is needed; the fixture's one listens
    // on the layer of the earlier scene.
    InputLog input(layer);
    m_harness.press(300, 300);
    m_harness.enterBackground();
    // The repeated call must change nothing, or the hook would be counted twice.
    m_harness.enterBackground();
    EXPECT_EQ(application.backgrounds, 1);
    EXPECT_FALSE(m_harness.getDirector().isAnimating());

    const double stoppedAt = m_harness.getTime();
    m_harness.advance(1.0f);
    EXPECT_EQ(m_harness.getTime(), stoppedAt) << "no game time passes in the background";

    m_harness.enterForeground();
    m_harness.enterForeground();
    EXPECT_EQ(application.foregrounds, 1);
    EXPECT_TRUE(m_harness.getDirector().isAnimating());
    // The finger was cancelled on the way to the background, so this late release must not add an
    // "ended" line.
    m_harness.release(300, 300);
    EXPECT_EQ(input.take(), (std::vector<std::string>{"began 0 300,300", "cancelled 0 300,300"}));
}

TEST_F(PlatformEventsTest, TheVirtualClockRunsExactlyOneIntervalAFrame) {
    const double start = m_harness.getTime();
    m_harness.frames(60);
    // Sixty steps add up to about 1.00000005, so the sum is compared with a tolerance and not for
    // equality.
    EXPECT_NEAR(m_harness.getTime() - start, 1.0, 1e-6);  // dt is a float: 0.016666668
    m_harness.advance(0.5f);
    // Half a second is 30 more intervals, 90 since the start.
    EXPECT_NEAR(m_harness.getTime() - start, 1.5, 1e-6);
    EXPECT_FLOAT_EQ(m_harness.getDirector().getDeltaTime(), 1.0f / 60.0f);
}

}  // namespace
