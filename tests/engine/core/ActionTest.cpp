/*
 * Steps actions on nodes in a running scene, frame by frame, and checks where they end, when they
 * fire and how they stop. The fixture puts an empty layer on screen, addNode hangs nodes below it,
 * and frames or runOut moves time on. A node's actions begin only once it is in the running scene,
 * and they step in the order they were started. Callbacks may stop actions or remove nodes in the
 * middle of a step, so several tests watch counts and references after that. The easing curves are
 * also tested on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng::test {
namespace {

// The base SetUp has to come first, since runScene builds on it. Each test gets its own layer, so
// child counts start from zero.
class Actions : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        m_layer = runScene();
    }

    Node* addNode(const Vec2& position = {0, 0}) {
        Node* node = Node::create();
        node->setPosition(position);
        m_layer->addChild(node);
        return node;
    }

    // Frames until the node has no action left; the count of frames it took.
    int runOut(Node* node, float dt = kFrame, int limit = 10000) {
        int count = 0;
        // The limit turns an action that never ends into a wrong count instead of a hanging test.
        while (node->getNumberOfRunningActions() > 0 && count < limit) {
            frames(1, dt);
            ++count;
        }
        return count;
    }

    Layer* m_layer = nullptr;
};

TEST_F(Actions, EveryStepEndsExactlyOnItsTarget) {
    struct Case {
        // The make function builds a new action for each node and frame length, so no run inherits
        // progress from an earlier one. The check function compares exactly, without a tolerance.
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    // Every node starts at (10.1, 20.3) with scale 0.5, rotation 10 and colour 100, and the
    // relative steps are worked out from there. TintBy adds -300, 10 and 200 to 100, and the
    // results -200, 110 and 300 are clamped to 0, 110 and 255.
    const std::vector<Case> cases = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.7f, {123.4f, -56.7f});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(123.4f, -56.7f)); }},
        {"MoveBy",
         [] {
             // The expected value repeats the same float addition as the start plus the offset, so
             // it matches to the last bit.
             return MoveBy::create(0.7f, {0.3f, 0.7f});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10.1f + 0.3f, 20.3f + 0.7f)); }},
        {"JumpTo",
         [] {
             return JumpTo::create(0.7f, {33.3f, 44.4f}, 50.0f, 3);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(33.3f, 44.4f)); }},
        {"JumpBy",
         [] {
             return JumpBy::create(0.7f, {1.1f, 2.2f}, 50.0f, 2);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10.1f + 1.1f, 20.3f + 2.2f)); }},
        {"BezierTo",
         [] {
             return BezierTo::create(0.7f, {{300, 400}, {-20, 90}, {77.7f, 88.8f}});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(77.7f, 88.8f)); }},
        {"BezierBy",
         [] {
             return BezierBy::create(0.7f, {{300, 400}, {-20, 90}, {7.7f, 8.8f}});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10.1f + 7.7f, 20.3f + 8.8f)); }},
        {"ScaleTo", [] { return ScaleTo::create(0.7f, 0.37f, -1.3f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 0.37f);
             EXPECT_EQ(n->getScaleY(), -1.3f);
         }},
        {"ScaleBy", [] { return ScaleBy::create(0.7f, 3.0f); },
         [](Node* n) {
             // ScaleBy multiplies: the starting scale of 0.5 times 3 is 1.5.
             EXPECT_EQ(n->getScaleX(), 1.5f);
             EXPECT_EQ(n->getScaleY(), 1.5f);
         }},
        {"RotateTo", [] { return RotateTo::create(0.7f, 123.4f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 123.4f); }},
        {"RotateBy", [] { return RotateBy::create(0.7f, -33.3f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f - 33.3f); }},
        {"FadeTo", [] { return FadeTo::create(0.7f, 77); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"FadeIn", [] { return FadeIn::create(0.7f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.7f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"TintTo", [] { return TintTo::create(0.7f, 1, 2, 3); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(1, 2, 3)); }},
        {"TintBy", [] { return TintBy::create(0.7f, -300, 10, 200); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 110, 255)); }},
        {"Blink", [] { return Blink::create(0.7f, 5); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"Place",
         [] {
             return Place::create({5, 6});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(5, 6)); }},
        {"Hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"EaseBackOut",
         [] {
             // This curve shoots past the target and comes back, so the exact end shows that
             // nothing of the overshoot remains.
             return EaseBackOut::create(MoveTo::create(0.7f, {-4.4f, 9.9f}));
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-4.4f, 9.9f)); }},
        {"EaseElasticOut", [] { return EaseElasticOut::create(ScaleTo::create(0.7f, 0.33f)); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.33f); }},
        {"EaseBounceInOut", [] { return EaseBounceInOut::create(RotateTo::create(0.7f, 271.1f)); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 271.1f); }},
        {"EaseInOut", [] { return EaseInOut::create(FadeTo::create(0.7f, 3), 2.5f); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 3); }},
        {"Sequence",
         [] {
             return Sequence::create(MoveTo::create(0.3f, {1.1f, 2.2f}), ScaleTo::create(0.4f, 0.1f));
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(1.1f, 2.2f));
             EXPECT_EQ(n->getScaleX(), 0.1f);
         }},
        {"Spawn",
         [] {
             // The move ends at 0.3 s and has to stay on its target while the rotation runs on to
             // 0.7 s.
             return Spawn::create(MoveTo::create(0.3f, {1.1f, 2.2f}), RotateTo::create(0.7f, 45.5f));
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(1.1f, 2.2f));
             EXPECT_EQ(n->getRotation(), 45.5f);
         }},
        {"Repeat",
         [] {
             // Each round starts from where the last one ended, so the expected sum adds 0.1 three
             // times in the same order instead of adding 0.3 once.
             return Repeat::create(MoveBy::create(0.2f, {0.1f, 0}), 3);
         },
         [](Node* n) { EXPECT_EQ(n->getPositionX(), 10.1f + 0.1f + 0.1f + 0.1f); }},
        {"Speed",
         [] {
             // At double speed the 1.4 s move takes 0.7 s.
             return Speed::create(MoveTo::create(1.4f, {8.8f, 9.9f}), 2.0f);
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(8.8f, 9.9f)); }},
    };
    // Besides the normal frame there is a length that does not divide the durations evenly, and
    // one of 5 s that is longer than any case, so a single step has to carry it from start to end.
    for (float dt : {kFrame, 0.013f, 5.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " dt " + std::to_string(dt));
            Node* node = addNode({10.1f, 20.3f});
            node->setScale(0.5f);
            node->setRotation(10.0f);
            node->setColor({100, 100, 100});
            node->runAction(c.make());
            runOut(node, dt);
            c.check(node);
            node->removeFromParent();
        }
    }
}

TEST_F(Actions, AOneSecondStepTakesSixtyFrames) {
    Node* node = addNode();
    // Adding up sixty frame times in floats need not give exactly one second, but the step must
    // still end in the 60th frame and not in the 61st.
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    EXPECT_EQ(runOut(node), 60);
    EXPECT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(Actions, MovesStackAndKeepPositionsSetByTheGame) {
    Node* node = addNode({100, 100});
    // The three actions add their own change to the node's position instead of writing an absolute
    // one. That is how they overlap: x gains 60, y gains 30, and the jump returns to its starting
    // height.
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    node->runAction(MoveBy::create(0.5f, {0, 30}));
    node->runAction(JumpBy::create(1.0f, {0, 0}, 40.0f, 2));
    frames(30);
    // A jump of 1000 made from outside halfway through has to survive: 100 + 30 + 1000 gives the
    // 1130 expected below.
    node->setPosition(node->getPositionX(), node->getPositionY() + 1000);
    runOut(node);
    EXPECT_NEAR(node->getPositionX(), 160.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 1130.0f, 1e-3f);

    Node* target = addNode({0, 0});
    target->runAction(MoveTo::create(1.0f, {100, 0}));
    frames(30);
    // The target has the same y as the start, so MoveTo has no y change to apply and leaves the
    // new value of 50 alone, even at its end.
    target->setPositionY(50);
    runOut(target);
    EXPECT_NEAR(target->getPositionX(), 100.0f, 1e-3f);
    EXPECT_EQ(target->getPositionY(), 50.0f);
}

TEST_F(Actions, RotateToTurnsTheShorterWay) {
    struct Case {
        float from;
        float to;
        float halfway;
    };
    // Halfway shows the direction taken. From 350 to 10 is +20, so halfway is 360; from 0 to 270
    // it goes -90, so halfway is -45. Whole turns are ignored, which makes 720 to 10 only +10, and
    // an exact half turn goes the positive way.
    const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {-170, 170, -180}, {720, 10, 725}, {0, 180, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0f, c.to));
        frames(30);
        EXPECT_NEAR(node->getRotation(), c.halfway, 0.01f);
        runOut(node);
        // The end is the angle as given, so the first case finishes on 10 and not on the equal
        // angle 370.
        EXPECT_EQ(node->getRotation(), c.to);
        node->removeFromParent();
    }
}

TEST_F(Actions, RepeatZeroDoesNothingAndMinusOneRepeatsForEver) {
    int calls = 0;
    Node* node = addNode({5, 5});
    node->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.1f, {1, 0}), CallFunc::create([&] { ++calls; })), 0));
    // With zero repeats the action still takes one frame to finish, but its inner steps never
    // start.
    EXPECT_EQ(runOut(node), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));

    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // Instant steps use no time, so all three rounds fit into one frame.
    EXPECT_EQ(runOut(node), 1);
    EXPECT_EQ(calls, 3);

    calls = 0;
    // A round takes 0.5 s, and 600 frames are 10 s, which makes 20 calls. Time left over at the
    // end of a round must carry into the next, or the count would fall behind.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })), -1));
    frames(600);
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    calls = 0;
    // The endless repeat above would otherwise go on adding to the same counter.
    node->stopAllActions();
    node->runAction(
        RepeatForever::create(Sequence::create(CallFunc::create([&] { ++calls; }), DelayTime::create(1.0f))));
    // Calls at 0, 1, 2 and 3 seconds: the 180th frame reaches 3 s.
    frames(180);
    EXPECT_EQ(calls, 4);
}

TEST_F(Actions, ASequenceFiresItsStepsInOrderOnTime) {
    std::vector<std::string> events;
    int frame = 0;
    Node* node = addNode();
    // Counts frames from inside the scene, so that the callbacks can note when they ran.
    node->schedule([&](float) { ++frame; }, "frames");
    node->runAction(Sequence::create(
        {DelayTime::create(0.5f), CallFunc::create([&] { events.push_back("a@" + std::to_string(frame)); }),
         DelayTime::create(0.5f),
         CallFuncN::create([&](Node* n) { events.push_back((n == node ? "b@" : "?@") + std::to_string(frame)); }),
         nullptr}));
    frames(70);
    // The timer counts after the actions step, so in the 30th frame it still reads 29.
    EXPECT_EQ(events, (std::vector<std::string>{"a@29", "b@59"}));
}

TEST_F(Actions, ActionsWaitUntilTheNodeEntersTheRunningScene) {
    // The node has no parent yet, so this reference keeps it alive while frames pass.
    RefPtr<Node> held(Node::create());
    Node* node = held.get();
    node->runAction(MoveTo::create(1.0f, {100, 0}));
    frames(10);
    // The move takes its start from the position at the time the node enters the scene. Halfway
    // from 40 to 100 is the 70 checked below, and the ten earlier frames do not count.
    node->setPosition(40, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    m_layer->addChild(node);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 70.0f, 1e-3f);
    runOut(node);
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(Actions, CountsArePerNodeAndActionsStepInTheOrderStarted) {
    std::vector<int> order;
    Node* parent = addNode();
    Node* child = Node::create();
    parent->addChild(child);
    parent->runAction(CallFunc::create([&] { order.push_back(1); }));
    child->runAction(MoveBy::create(1.0f, {1, 1}));
    parent->runAction(CallFunc::create([&] { order.push_back(2); }));
    parent->runAction(DelayTime::create(1.0f));
    // Actions count from the moment they are added, before any of them has stepped.
    EXPECT_EQ(parent->getNumberOfRunningActions(), 3u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Both callbacks finished in the first frame; only the delay is left.
    EXPECT_EQ(parent->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, AnActionStartedDuringAFrameFirstStepsInTheNext) {
    Node* node = addNode();
    Node* other = addNode();
    // The new action is added while the manager is stepping, and it must not move in that same
    // frame. At 60 units per second, the next frame then moves it by 1.
    node->runAction(CallFunc::create([&] { other->runAction(MoveBy::create(1.0f, {60, 0})); }));
    frames(1);
    EXPECT_EQ(other->getPositionX(), 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(other->getPositionX(), 1.0f);
}

TEST_F(Actions, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1.0f, {60, 0}));
    move->setTag(4);
    // The pointer is compared while the node still runs the action; after the stop it may no
    // longer be valid.
    EXPECT_EQ(node->getActionByTag(4), move);
    node->stopActionByTag(4);
    EXPECT_EQ(node->getActionByTag(4), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A new timed step: records its hooks.
class Wobble final : public ActionInterval {
public:
    // The log belongs to the test and has to outlive the action, which keeps only a pointer to it.
    bool init(float duration, std::vector<std::string>* log) {
        m_log = log;
        return ActionInterval::init(duration);
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_log->push_back("start");
    }
    void update(float t) override {
        // Only the final update is noted, so the expected lists do not depend on the number of
        // frames.
        if (t >= 1.0f) m_log->push_back("end");
    }
    void stop() override {
        // Logs first and leaves the base class for last, since the base ends the action's link to
        // its target.
        m_log->push_back("stop");
        ActionInterval::stop();
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

TEST_F(Actions, ANewTimedStepGetsStartUpdateAndStopOnCompletionAndWhenStopped) {
    std::vector<std::string> log;
    Node* node = addNode();
    node->runAction(eng::create<Wobble>(0.1f, &log));
    runOut(node);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "stop"}));

    log.clear();
    node->runAction(eng::create<Wobble>(1.0f, &log));
    frames(2);
    node->stopAllActions();
    // Stopped after two of about sixty frames: the stop hook runs, but no update with t at 1 is
    // made up for it.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));

    log.clear();
    // This node never enters the scene, so its action is queued but not started.
    Node* waiting = Node::create();
    waiting->runAction(eng::create<Wobble>(1.0f, &log));
    waiting->stopAllActions();
    EXPECT_TRUE(log.empty()) << "an action that never started is not stopped";
}

TEST_F(Actions, ANodeCanRemoveItselfAndStopItsOwnActionsFromACallback) {
    Node* node = addNode();
    // The last move can never run, because the node and its actions are gone by then. The node
    // pointer is not used again after the frames below.
    node->runAction(Sequence::create(MoveBy::create(0.1f, {1, 0}), RemoveSelf::create(), MoveBy::create(1.0f, {1, 0})));
    Node* stopper = addNode();
    int after = 0;
    // Holding a reference keeps the action alive after the node drops it, so its count can be read
    // at the end.
    const RefPtr<Action> stopping(
        Sequence::create(CallFuncN::create([](Node* n) { n->stopAllActions(); }), CallFunc::create([&] { ++after; })));
    stopper->runAction(stopping.get());
    frames(10);
    // The first node removed itself after 0.1 s, which leaves only the stopper under the layer.
    EXPECT_EQ(m_layer->getChildrenCount(), 1u);
    // Stopping from inside a sequence also cancels the steps that would follow in the same frame.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(stopper->getNumberOfRunningActions(), 0u);
    // The manager let go of the action it was stepping when it stopped.
    EXPECT_EQ(stopping->getReferenceCount(), 1u);
}

TEST_F(Actions, EasingCurvesStartAtZeroAndEndAtOne) {
    const easing::Curve curves[] = {easing::in,          easing::out,        easing::inOut,     easing::backIn,
                                    easing::backOut,     easing::backInOut,  easing::bounceIn,  easing::bounceOut,
                                    easing::bounceInOut, easing::elasticOut, easing::sineInOut, easing::linear};
    // Both ends must be exact and not just near, because a step under an easing curve lands on its
    // target only if the curve returns 1 there.
    for (easing::Curve curve : curves) {
        EXPECT_EQ(curve(0.0f, 2.0f), 0.0f);
        EXPECT_EQ(curve(1.0f, 2.0f), 1.0f);
    }
    // These curves leave the range from 0 to 1 on the way, so whatever applies them must not clamp
    // the value.
    EXPECT_LT(easing::backIn(0.2f, 0.0f), 0.0f);
    EXPECT_GT(easing::backOut(0.8f, 0.0f), 1.0f);
    EXPECT_GT(easing::elasticOut(0.1f, 0.0f), 1.0f);
    // The second argument is the exponent here: 0.5 squared is 0.25.
    EXPECT_NEAR(easing::in(0.5f, 2.0f), 0.25f, 1e-6f);
    EXPECT_NEAR(easing::sineInOut(0.5f, 0.0f), 0.5f, 1e-6f);
    // The first of the bounces touches its end value at 1/2.75, long before time runs out.
    EXPECT_NEAR(easing::bounceOut(1.0f / 2.75f, 0.0f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace eng::test
