/*
 * Checks when scheduled callbacks fire, counted in frames. Each test schedules callbacks on a
 * running node, advances time with run, and compares "name@frame" entries with the exact frames
 * expected. At 1/60 s per frame, a delay of 0.1 s means frame 6 and 0.5 s means frame 30.
 * Callbacks that schedule, cancel or remove things while the scheduler is at work are covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scheduler.h"

namespace eng::test {
namespace {

class Timers : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Uses up the frame that starts the scene, so the tests' own count begins with a scene
        // that is already running.
        m_layer = runScene();
        m_node = Node::create();
        m_layer->addChild(m_node);
    }

    // Records "name@frame" for every firing, counting frames from this call.
    std::function<void(float)> record(const std::string& name) {
        return [this, name](float) { m_fired.push_back(name + "@" + std::to_string(m_frame)); };
    }

    void run(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a callback in the first frame records 1. Calling
            // frames directly would leave this count behind.
            ++m_frame;
            frames(1, dt);
        }
    }

    Layer* m_layer = nullptr;
    Node* m_node = nullptr;
    int m_frame = 0;
    std::vector<std::string> m_fired;
};

// Sixty float steps of 1/60 s need not add up to exactly 1, yet the timer must not slip to frame
// 61.
TEST_F(Timers, AOneSecondTimerFiresInTheSixtiethFrame) {
    m_node->scheduleOnce(record("once"), 1.0f, "once");
    run(120);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"once@60"}));
    EXPECT_FALSE(m_node->isScheduled("once"));
}

TEST_F(Timers, AFirstDelayThenIntervalsForTheRepeatCount) {
    // The arguments are interval, repeats and first delay. The delay of 0.25 s ends in frame 15,
    // and two repeats follow 60 frames apart, so the callback fires three times in all.
    m_node->schedule(record("t"), 1.0f, 2, 0.25f, "t");
    run(400);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"t@15", "t@75", "t@135"}));
}

TEST_F(Timers, SchedulingAKeyAgainReplacesThePendingTimer) {
    m_node->schedule(record("first"), 0.5f, "k");
    run(10);
    // The new timer starts from zero at frame 10 and fires 30 frames later; the first one, due at
    // frame 30, must never fire.
    m_node->scheduleOnce(record("second"), 0.5f, "k");
    run(100);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"second@40"}));
    EXPECT_EQ(director().getScheduler()->getTimerCount(), 0u);
}

TEST_F(Timers, TimersAreCancelledByKeyOrAllAtOnce) {
    m_node->schedule(record("a"), 0.1f, "a");
    m_node->schedule(record("b"), 0.1f, "b");
    m_node->scheduleUpdate();
    m_node->unschedule("a");
    EXPECT_FALSE(m_node->isScheduled("a"));
    EXPECT_TRUE(m_node->isScheduled("b"));
    run(6);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"b@6"}));
    m_node->unscheduleAllCallbacks();
    EXPECT_FALSE(m_node->isScheduled("b"));
    EXPECT_FALSE(director().getScheduler()->isUpdateScheduled(m_node));
    run(20);
    EXPECT_EQ(m_fired.size(), 1u);
}

TEST_F(Timers, EveryTimerDueInAFrameFiresInThatFrameInSchedulingOrder) {
    m_node->scheduleOnce(record("a"), 0.5f, "a");
    m_node->scheduleOnce(record("b"), 0.1f, "b");
    Node* other = Node::create();
    m_layer->addChild(other);
    other->scheduleOnce(record("c"), 0.3f, "c");
    m_node->schedule(record("quarter"), 0.25f, "quarter");
    // One long frame makes everything due together. The order is that of scheduling, not of due
    // time, and the 0.25 s timer catches up with all four of its firings.
    run(1, 1.0f);
    EXPECT_EQ(m_fired,
              (std::vector<std::string>{"a@1", "b@1", "c@1", "quarter@1", "quarter@1", "quarter@1", "quarter@1"}));
}

TEST_F(Timers, WhatIsScheduledDuringAFrameFirstRunsInTheNext) {
    m_node->scheduleOnce(
        [this](float) {
            m_fired.push_back("outer@" + std::to_string(m_frame));
            // Even with no delay, a timer added while timers are firing waits for the next frame,
            // so a callback that re-arms itself cannot loop forever within one frame.
            m_node->scheduleOnce(record("inner"), 0.0f, "inner");
        },
        0.0f, "outer");
    run(3);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"outer@1", "inner@2"}));
}

TEST_F(Timers, ATimerMayCancelOrReArmItselfAndRemoveItsNode) {
    int count = 0;
    m_node->schedule(
        [&](float) {
            if (++count == 3) m_node->unschedule("self");
        },
        0.0f, "self");
    run(10);
    EXPECT_EQ(count, 3);

    m_node->scheduleOnce(
        [this](float) {
            m_fired.push_back("again@" + std::to_string(m_frame));
            // Re-arms under the key that is firing right now; finishing the old one-shot must not
            // delete its replacement. It fires at frame 10 + 6 = 16 and the new one at 22.
            if (m_fired.size() < 3) m_node->scheduleOnce(record("again"), 0.1f, "again");
        },
        0.1f, "again");
    run(30);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"again@16", "again@22"}));

    // The callback takes away the node it is running on. Only the layer is used after this.
    m_node->scheduleOnce([this](float) { m_node->removeFromParent(); }, 0.0f, "leave");
    run(2);
    EXPECT_EQ(m_layer->getChildrenCount(), 0u);
}

TEST_F(Timers, TimeStandsStillForNodesThatAreNotRunning) {
    RefPtr<Node> outside(Node::create());
    outside->scheduleOnce(record("late"), 0.5f, "late");
    // These 60 frames do not count for a node outside the scene. Its half second starts when it is
    // added, so it fires at frame 60 + 30 = 90.
    run(60);
    EXPECT_TRUE(m_fired.empty());
    m_layer->addChild(outside.get());
    run(30);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"late@90"}));
}

TEST_F(Timers, PerFrameUpdatesRunInSchedulingOrderBeforeTheTimers) {
    class Updater final : public Node {
    public:
        // A "?" marks an update whose time step is not exactly one frame.
        void update(float dt) override { log->push_back(getName() + (dt == 1.0f / 60.0f ? "" : "?")); }
        std::vector<std::string>* log = nullptr;
    };
    for (const char* name : {"second", "first"}) {
        auto* node = eng::create<Updater>();
        node->setName(name);
        node->log = &m_fired;
        // The z values put "first" before "second" in the tree, so the expected result shows that
        // updates follow scheduling order instead.
        m_layer->addChild(node, std::string(name) == "first" ? -1 : 1);
        node->scheduleUpdate();
    }
    m_node->scheduleOnce([this](float) { m_fired.push_back("timer"); }, 0.0f, "timer");
    run(1);
    EXPECT_EQ(m_fired, (std::vector<std::string>{"second", "first", "timer"}));
}

}  // namespace
}  // namespace eng::test
