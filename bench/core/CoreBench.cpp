/*
 * Measures what the engine core costs per frame under load: running actions, timers that fire or
 * wait, rescheduling under one key, and touch dispatch. Each benchmark builds a scene with
 * runSceneWithNodes, hangs its load on the layer's children and then times only its loop over the
 * benchmark state. All of them share the Director singleton, so each ends with a reset and the
 * next setup resets again before it builds. Items are iterations times nodes or listeners, so the
 * reported rate is per item, not per frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kNodes = 10000;

// A running scene whose layer holds `count` nodes; the frame that starts it has run.
Layer* runSceneWithNodes(int count) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        // Both coordinates wrap, to 1024 and 768, so any count stays within that area: node 1500
        // lands at (476, 732).
        node->setPosition(static_cast<float>(i % 1024), static_cast<float>(i % 768));
        layer->addChild(node);
    }
    director->runWithScene(scene);
    director->mainLoop(kFrame);
    // The callers use this raw pointer only before they reset the Director.
    return layer;
}

// The frame budget is 16.7 ms; stepping 10,000 running sequences must stay under 1 ms of it.
void BM_FrameWithTenThousandSequences(benchmark::State& state) {
    Layer* layer = runSceneWithNodes(kNodes);
    for (Node* node : layer->getChildren()) {
        // One pass lasts 0.5 + 0.3 + 0.4 + 0.2 + 0.5 + 0.1 = 2.0 s, or 120 frames. The two moves
        // cancel out, so the nodes do not drift however many frames the benchmark runs.
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.3f, 1.5f), RotateBy::create(0.4f, 90.0f),
                             FadeTo::create(0.2f, 100), MoveBy::create(0.5f, {-10, 0}), DelayTime::create(0.1f))));
    }
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(kFrame);
    state.SetItemsProcessed(state.iterations() * kNodes);
    director->reset();
}
BENCHMARK(BM_FrameWithTenThousandSequences)->Unit(benchmark::kMicrosecond);

// Every timer fires in every frame.
void BM_FrameWithTenThousandTimersFiring(benchmark::State& state) {
    Layer* layer = runSceneWithNodes(kNodes);
    int fired = 0;
    // The callback holds a reference to the local counter, so no frame may run these timers once
    // this function has returned; the reset at the end comes before that.
    for (Node* node : layer->getChildren()) node->schedule([&fired](float) { ++fired; }, "tick");
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(kFrame);
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * kNodes);
    director->reset();
}
BENCHMARK(BM_FrameWithTenThousandTimersFiring)->Unit(benchmark::kMicrosecond);

// Timers waiting: the common case of many pending one-shots.
void BM_FrameWithTenThousandTimersWaiting(benchmark::State& state) {
    Layer* layer = runSceneWithNodes(kNodes);
    // At 1/60 s a frame, an interval of a million seconds takes about 60 million frames to elapse,
    // so the loop measures waiting and not firing.
    for (Node* node : layer->getChildren()) node->schedule([](float) {}, 1.0e6f, "later");
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(kFrame);
    state.SetItemsProcessed(state.iterations() * kNodes);
    director->reset();
}
BENCHMARK(BM_FrameWithTenThousandTimersWaiting)->Unit(benchmark::kMicrosecond);

// Scheduling under a key that is already taken replaces the timer.
void BM_ScheduleTenThousandKeyedTimers(benchmark::State& state) {
    Layer* layer = runSceneWithNodes(kNodes);
    for (auto _ : state) {
        // No frame runs inside this loop, so the 1 s delay never elapses. The first iteration adds
        // the timers and each later one finds the key taken.
        for (Node* node : layer->getChildren()) node->scheduleOnce([](float) {}, 1.0f, "once");
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
    Director::getInstance()->reset();
}
BENCHMARK(BM_ScheduleTenThousandKeyedTimers)->Unit(benchmark::kMicrosecond);

// A tap that passes 999 listeners before the bottom one claims it.
void BM_TapThroughThousandListeners(benchmark::State& state) {
    constexpr int kListeners = 1000;
    Layer* layer = runSceneWithNodes(kListeners);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    int claimed = 0;
    for (Node* node : layer->getChildren()) {
        auto* listener = EventListenerTouchOneByOne::create();
        // The first child lies beneath its later siblings, so its listener is asked last, and it
        // is the only one that returns true.
        const bool bottom = node == layer->getChildren().front();
        listener->onTouchBegan = [bottom](Touch*, InputEvent*) { return bottom; };
        listener->onTouchEnded = [&claimed](Touch*, InputEvent*) { ++claimed; };
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    }
    for (auto _ : state) {
        // Began and ended use the same touch id, so each iteration is a complete tap and leaves no
        // touch held for the next.
        dispatcher->dispatchTouchBegan(0, {100, 100});
        dispatcher->dispatchTouchEnded(0, {100, 100});
    }
    benchmark::DoNotOptimize(claimed);
    state.SetItemsProcessed(state.iterations() * kListeners);
    Director::getInstance()->reset();
}
BENCHMARK(BM_TapThroughThousandListeners)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace eng
