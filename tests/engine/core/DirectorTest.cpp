/*
 * Drives the director by hand, one frame at a time, and checks the order of work inside a frame,
 * when a requested scene change takes effect, what pausing and stopping hold back, and which
 * thread runs posted work. The tests hand callbacks to the director, run some frames and compare
 * the recorded strings or counters with exact values. A scene change is only a request until a
 * frame carries it out just before drawing, so the old scene still gets that frame's updates. The
 * last test runs no frames and follows reference counts through the autorelease pool instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "engine/core/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng::test {

// Named like the game's screens: the director logs the class name of a scene's main layer.
class Main_Screen final : public Layer {};

namespace {

class DirectorFrame : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The sink captures this fixture, so TearDown has to take it out again before the fixture
        // object is destroyed.
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        CoreFixture::TearDown();
    }

    std::vector<std::string> m_log;
};

// Writes into a vector owned by the test; phases must be set before the first scheduled update,
// which dereferences it unchecked.
class PhaseRecorder final : public Node {
public:
    void update(float) override { phases->push_back("update"); }
    std::vector<std::string>* phases = nullptr;
};

TEST_F(DirectorFrame, OneFrameRunsItsPhasesInOrder) {
    std::vector<std::string> phases;
    Layer* layer = runScene();
    // The drawer below still calls layer->getScene() after the old scene has been replaced, so the
    // layer needs an owner of its own.
    RefPtr<Layer> keepLayer(layer);
    auto* node = eng::create<PhaseRecorder>();
    node->phases = &phases;
    layer->addChild(node);
    node->scheduleUpdate();
    // A delay of zero makes the timer due in the very next frame, the same one that runs the
    // action and the update.
    node->scheduleOnce([&](float) { phases.push_back("timer"); }, 0.0f, "timer");
    node->runAction(CallFunc::create([&] { phases.push_back("action"); }));
    director().setEventPump([&] { phases.push_back("events"); });
    director().setSceneDrawer(
        [&](Scene& scene) { phases.push_back(&scene == layer->getScene() ? "draw old" : "draw new"); });
    // The scene is replaced early in the frame, yet the old scene's action, update and timer still
    // run; only the drawing sees the new one.
    director().performInGameThread([&] {
        phases.push_back("posted");
        director().replaceScene(Scene::create());
    });
    frames(1);
    EXPECT_EQ(phases, (std::vector<std::string>{"events", "posted", "action", "update", "timer", "draw new"}));
}

TEST_F(DirectorFrame, ASceneChangeWaitsForTheDrawPhaseAndIsLogged) {
    Scene* first = Scene::create();
    first->addChild(eng::create<Main_Screen>());
    director().runWithScene(first);
    // runWithScene also only files a request, so nothing is running until a frame has passed.
    EXPECT_EQ(director().getRunningScene(), nullptr);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());

    RefPtr<Scene> second(Scene::create());
    director().replaceScene(second.get());
    // The first waiting request wins: this second one is dropped with a log line, and the next
    // frame brings in the scene held by second.
    director().replaceScene(Scene::create());
    EXPECT_EQ(director().getRunningScene(), first);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), second.get());
    // A scene with a main layer is logged by that layer's class name, and one without a layer by
    // its own, hence "scene -> Scene".
    EXPECT_EQ(m_log, (std::vector<std::string>{"scene -> Main_Screen",
                                               "Director: a scene change is already waiting; Scene ignored",
                                               "scene -> Scene"}));
}

TEST_F(DirectorFrame, TheGateHoldsASceneChangeBackWhileTheOldSceneKeepsDrawing) {
    Layer* layer = runScene();
    RefPtr<Layer> keepLayer(layer);
    bool ready = false;
    int asked = 0;
    // The gate is asked once per frame, and only while a change is waiting; false leaves the
    // request in place for the next frame.
    director().setSceneChangeGate([&] {
        ++asked;
        return ready;
    });
    std::vector<std::string> drawn;
    director().setSceneDrawer([&](Scene& scene) { drawn.push_back(&scene == layer->getScene() ? "old" : "new"); });
    frames(2);
    EXPECT_EQ(asked, 0);

    RefPtr<Scene> next(Scene::create());
    director().replaceScene(next.get());
    frames(3);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(layer->isRunning());
    EXPECT_TRUE(director().isSceneChangePending());
    ready = true;
    // The first of these frames asks a fourth time, gets true and swaps before drawing; the second
    // has nothing waiting and does not ask. That gives 2 + 3 old drawings and then 2 new ones.
    frames(2);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(director().getRunningScene(), next.get());
    EXPECT_EQ(drawn, (std::vector<std::string>{"old", "old", "old", "old", "old", "new", "new"}));
}

// Whatever the old scene's tree held (a node removed this frame sits in the pool) is gone before the hook runs,
// and the hook runs only in frames that changed the scene.
TEST_F(DirectorFrame, TheSceneChangeHookRunsOnceTheOldTreeIsDropped) {
    class Watched final : public Node {
    public:
        // Writes through gone without a check, so the pointer has to be set right after creation.
        ~Watched() override { *gone = true; }
        bool* gone = nullptr;
    };
    bool childGone = false;
    bool removedGone = false;
    Layer* layer = runScene();
    auto* child = eng::create<Watched>();
    child->gone = &childGone;
    layer->addChild(child);
    auto* removed = eng::create<Watched>();
    removed->gone = &removedGone;
    layer->addChild(removed);

    std::vector<std::string> seen;
    director().setSceneChangeHook([&] {
        seen.push_back(std::string(childGone ? "child gone" : "child alive") +
                       (removedGone ? ", removed gone" : ", removed alive"));
    });
    frames(3);
    EXPECT_TRUE(seen.empty());
    // Removal and scene change happen in the same frame, so one node dies with the old tree while
    // the other has already left it. The hook has to find both destroyed.
    director().performInGameThread([&] {
        removed->removeFromParent();
        director().replaceScene(Scene::create());
    });
    frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"child gone, removed gone"}));
}

TEST_F(DirectorFrame, PauseFreezesTimeButNotPostedWorkOrDrawing) {
    Layer* layer = runScene();
    Node* node = Node::create();
    layer->addChild(node);
    // 60 points in one second is one point per frame of 1/60 s, so the position counts the frames
    // in which time moved.
    node->runAction(MoveBy::create(1.0f, {60, 0}));
    int ticks = 0;
    int drawn = 0;
    int posted = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    director().setSceneDrawer([&](Scene&) { ++drawn; });

    director().pause();
    director().performInGameThread([&] { ++posted; });
    frames(10);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(drawn, 10);
    EXPECT_EQ(posted, 1);

    director().resume();
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(ticks, 10);

    // Stopping goes further than pausing: these ten frames are not drawn either, so drawn stays at
    // 20.
    director().stopAnimation();
    frames(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(drawn, 20);
    EXPECT_FALSE(director().isAnimating());
    director().startAnimation();
    frames(1);
    EXPECT_EQ(drawn, 21);
    // Stopped frames are not counted: 1 from runScene, 10 paused, 10 resumed and 1 after the
    // restart make 22.
    EXPECT_EQ(director().getTotalFrames(), 22u);
}

TEST_F(DirectorFrame, WorkPostedFromOtherThreadsRunsOnTheGameThreadInTheNextFrame) {
    const std::thread::id gameThread = std::this_thread::get_id();
    // Plain variables are enough here because the posted work touches them on the game thread
    // alone, after the posting threads have been joined.
    int ran = 0;
    bool allOnGameThread = true;
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                director().performInGameThread([&] {
                    ++ran;
                    allOnGameThread = allOnGameThread && std::this_thread::get_id() == gameThread;
                });
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // Posting only queues the work; all 4 x 250 calls run together in the next frame.
    EXPECT_EQ(ran, 0);
    frames(1);
    EXPECT_EQ(ran, 1000);
    EXPECT_TRUE(allOnGameThread);
}

TEST_F(DirectorFrame, WindowPixelsConvertToDesignPointsPerAxis) {
    struct Case {
        Size frame;
        Vec2 pixel;
        Vec2 design;
    };
    // Window pixels count down from the top and design points count up from the bottom. Each axis
    // has its own scale: in an 800 x 600 window, (400, 150) gives x = 400 * 1024 / 800 = 512 and y
    // = 768 - 150 * 768 / 600 = 576.
    const Case cases[] = {
        {{1024, 768}, {0, 0}, {0, 768}},
        {{2048, 1536}, {2048, 1536}, {1024, 0}},
        {{800, 600}, {400, 150}, {512, 576}},
        {{1920, 1080}, {960, 1080}, {512, 0}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frame);
        const Vec2 design = director().convertWindowToDesign(c.pixel);
        EXPECT_FLOAT_EQ(design.x, c.design.x);
        EXPECT_FLOAT_EQ(design.y, c.design.y);
        EXPECT_EQ(director().getWinSize(), Size(1024, 768));
        EXPECT_EQ(director().getWinSizeInPixels(), c.frame);
    }
}

TEST_F(DirectorFrame, ATransitionSceneEntersAndExitsTheScenesItself) {
    class Transition final : public Scene {
    public:
        // This answer makes the director leave the outgoing scene running when the transition
        // takes its place.
        bool isTransition() const override { return true; }
    };
    Layer* layer = runScene();
    Scene* old = layer->getScene();
    // Once replaced, the old scene is no longer the director's running scene, so the test holds it
    // to call onExit on it later.
    RefPtr<Scene> keepOld(old);
    RefPtr<Scene> incoming(Scene::create());
    director().replaceScene(eng::create<Transition>());
    frames(1);
    EXPECT_TRUE(old->isRunning()) << "the transition decides when the old scene exits";
    // Does by hand what a transition does: the incoming scene is entered and the old one exited
    // before the final replacement, so incoming arrives already running.
    incoming->onEnter();
    old->onExit();
    director().replaceScene(incoming.get());
    frames(1);
    EXPECT_EQ(director().getRunningScene(), incoming.get());
    EXPECT_TRUE(incoming->isRunning());
}

TEST(RefCounting, CreateAutoreleasesAndAFailedInitGivesNull) {
    Director::getInstance()->reset();
    struct Refuses final : public Node {
        bool init() override { return false; }
    };
    EXPECT_EQ(eng::create<Refuses>(), nullptr);
    Node* node = Node::create();
    // The single reference of a new node belongs to the pool, so a node that nobody retains dies
    // at the next drain.
    EXPECT_EQ(node->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::getInstance().contains(node));
    // Has to be taken before the drain: the count goes 1, 2, and back to 1 when the pool lets go,
    // leaving held as the sole owner.
    RefPtr<Node> held(node);
    EXPECT_EQ(node->getReferenceCount(), 2u);
    AutoreleasePool::getInstance().drain();
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

}  // namespace
}  // namespace eng::test
