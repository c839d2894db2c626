/*
 * Runs the frame loop headless against the real clock and checks the time step the Director is
 * given, then the pacing and the end of the loop. The tests sleep for real, so they compare with
 * lower bounds, or with exact values where the loop itself fixes the step.
 */
#include "engine/platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"

namespace {

using namespace std::chrono_literals;

class RealClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_director->reset();
        eng::Platform::Options options;
        options.headless = true;
        options.clock = eng::FrameLoop::Clock::Real;
        // The virtual call works because SetUp runs after construction; in a base constructor the
        // override would not be reached.
        options.paced = paced();
        m_platform = eng::Platform::open(options);
        ASSERT_NE(m_platform, nullptr);
        m_director->runWithScene(eng::Scene::create());
    }
    virtual bool paced() const { return false; }

    eng::Director* m_director = eng::Director::getInstance();
    std::unique_ptr<eng::Platform> m_platform;
};

class PacedRealClockTest : public RealClockTest {
protected:
    bool paced() const override { return true; }
};

TEST_F(RealClockTest, AFrameLastsAsLongAsTheWallClockSaysUpToAQuarterSecondExceptAfterAStop) {
    const float interval = static_cast<float>(m_director->getAnimationInterval());
    m_platform->runFrame();
    EXPECT_FLOAT_EQ(m_director->getDeltaTime(), interval) << "the first frame has no time before it";
    std::this_thread::sleep_for(50ms);
    m_platform->runFrame();
    // Only a lower bound holds, since a sleep may last longer than asked.
    EXPECT_GE(m_director->getDeltaTime(), 0.05f);
    std::this_thread::sleep_for(300ms);
    m_platform->runFrame();
    EXPECT_FLOAT_EQ(m_director->getDeltaTime(), 0.25f) << "a stall moves the game on by a quarter second at most";

    m_director->stopAnimation();
    // A frame is run while stopped, and the 50 ms pass before the restart. The next step is one
    // interval again, so the pause is not counted.
    m_platform->runFrame();
    std::this_thread::sleep_for(50ms);
    m_director->startAnimation();
    m_platform->runFrame();
    EXPECT_FLOAT_EQ(m_director->getDeltaTime(), interval) << "time in the background is not game time";
}

TEST_F(PacedRealClockTest, APacedLoopWaitsOutTheIntervalAndStopsWhenAskedToQuit) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        m_platform->runFrame();
    }
    // Three frames at 1/60 second take at least 50 ms, the first one included.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 3 * std::chrono::duration<double>(1.0 / 60.0));

    // Queued before run(), as nothing else in this test would end the loop. The frame that reads
    // it is still completed, hence the count of one more.
    m_platform->getEvents().inject({eng::PlatformInput::Kind::Quit, 0, {}});
    const unsigned frames = m_director->getTotalFrames();
    m_platform->getLoop().run();
    EXPECT_TRUE(m_platform->getEvents().isQuitRequested());
    EXPECT_EQ(m_director->getTotalFrames(), frames + 1) << "the frame that saw the quit was the last";
}

}  // namespace
