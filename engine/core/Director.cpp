/*
 * Drives the game one frame at a time and hands over from one scene to the next. replaceScene only
 * parks a retained scene in m_nextScene; mainLoop applies it after actions and timers have stepped
 * and the gate agrees, so the running scene is not swapped in the middle of its own update. Work
 * from other threads crosses over through m_posted, the one member here guarded by a mutex.
 * Autoreleased objects last until the drain that follows drawing.
 */
#include "engine/core/Director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/NodeWatcher.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace eng {

namespace {

// The class name without namespaces, as the game's code spells it.
std::string className(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used; std::free accepts the null pointer that
    // leaves.
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The scene's main layer is its first Layer child; a scene without one names itself.
std::string mainLayerName(const Scene& scene) {
    for (const Node* child : scene.getChildren()) {
        if (dynamic_cast<const Layer*>(child) != nullptr) return className(*child);
    }
    return className(scene);
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes still alive at exit reach the director from their destructors.
    static Director* s_instance = new Director();
    return s_instance;
}

Director::Director() : m_scheduler(std::make_unique<Scheduler>()), m_actionManager(std::make_unique<ActionManager>()) {}

void Director::setFrameSize(const Size& pixels) {
    // Refusing zero and negative sizes keeps the stretch above zero, which convertWindowToDesign
    // divides by.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) {
        log("Director: frame size %.0f x %.0f ignored", pixels.width, pixels.height);
        return;
    }
    m_frameSize = pixels;
}

Vec2 Director::getFrameStretch() const {
    return {m_frameSize.width / kDesignSize.width, m_frameSize.height / kDesignSize.height};
}

Vec2 Director::convertWindowToDesign(const Vec2& windowPixels) const {
    const Vec2 stretch = getFrameStretch();
    // In a 2048 x 1536 window the stretch is 2 on both axes, so pixel (200, 136) becomes (100,
    // 700).
    return {windowPixels.x / stretch.x, (m_frameSize.height - windowPixels.y) / stretch.y};
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) m_animationInterval = seconds;
}

// ---- scenes

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        log("Director: null scene ignored");
        return;
    }
    // The first request wins; a later one is dropped, not queued.
    if (m_nextScene != nullptr) {
        log("Director: a scene change is already waiting; %s ignored", mainLayerName(*scene).c_str());
        return;
    }
    if (scene == m_runningScene) return;
    if (m_runningScene != nullptr && !m_runningScene->acceptsReplacementBy(scene)) {
        log("Director: a scene transition is running; %s ignored", mainLayerName(*scene).c_str());
        return;
    }
    // This reference passes to m_runningScene in applySceneChange and is released when that scene
    // is replaced or by reset().
    scene->retain();
    m_nextScene = scene;
}

bool Director::applySceneChange() {
    if (m_nextScene == nullptr) return false;
    Scene* old = m_runningScene;
    Scene* next = m_nextScene;
    // Cleared before the hooks below run, so a scene that calls replaceScene from one of them can
    // queue the following change.
    m_nextScene = nullptr;
    const bool oldIsTransition = old != nullptr && old->isTransition();
    const bool nextIsTransition = next->isTransition();
    // A transition coming in leaves the old scene un-exited here; this function still gives up its
    // reference to that scene below.
    if (old != nullptr && !nextIsTransition) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    m_runningScene = next;
    if (!nextIsTransition) log("scene -> %s", mainLayerName(*next).c_str());
    // After a transition, the next scene's enter hooks are not called here, only its place as
    // running scene is set.
    if (!oldIsTransition) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    // Released last, because the exit hooks and the log above may still need the old scene alive.
    if (old != nullptr) old->release();
    return true;
}

void Director::pause() {
    m_paused = true;
}

void Director::resume() {
    m_paused = false;
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    m_animating = true;
}

// ---- the frame

void Director::performInGameThread(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(m_postedMutex);
    m_posted.push_back(std::move(work));
}

void Director::runPostedWork() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers only the swap. Work runs unlocked, so it may post more work without
        // deadlock, and that runs in the next frame.
        std::lock_guard<std::mutex> lock(m_postedMutex);
        batch.swap(m_posted);
    }
    for (auto& work : batch) work();
}

void Director::setEventPump(std::function<void()> pump) {
    m_eventPump = std::move(pump);
}

void Director::setSceneDrawer(std::function<void(Scene&)> drawer) {
    m_sceneDrawer = std::move(drawer);
}

void Director::setSceneChangeHook(std::function<void()> hook) {
    m_sceneChangeHook = std::move(hook);
}

void Director::setSceneChangeGate(std::function<bool()> ready) {
    m_sceneChangeGate = std::move(ready);
}

void Director::mainLoop(float dt) {
    // Both managers open the frame before the pump and posted work, which may add actions or
    // timers.
    m_actionManager->beginFrame();
    m_scheduler->beginFrame();
    if (m_eventPump) m_eventPump();
    runPostedWork();
    bool sceneChanged = false;
    if (m_animating) {
        m_deltaTime = dt;
        if (!m_paused) {
            m_actionManager->update(dt);
            m_scheduler->update(dt);
            // The clock advances after the updates, so getTime() called from them does not yet
            // include this dt.
            m_time += dt;
        }
        // Runs while paused too, so each beginFrame is matched by an endFrame.
        m_actionManager->endFrame();
        m_scheduler->endFrame();
        // The gate is asked only while a change waits; if it answers false, m_nextScene stays for
        // a later frame.
        if (m_nextScene != nullptr && (!m_sceneChangeGate || m_sceneChangeGate())) sceneChanged = applySceneChange();
        if (m_runningScene != nullptr && m_sceneDrawer) m_sceneDrawer(*m_runningScene);
        ++m_totalFrames;
    } else {
        m_actionManager->endFrame();
        m_scheduler->endFrame();
    }
    // Draining after the draw keeps objects autoreleased this frame usable until it ends.
    AutoreleasePool::getInstance().drain();
    if (sceneChanged && m_sceneChangeHook) m_sceneChangeHook();
}

// ---- watchers

void Director::addNodeWatcher(NodeWatcher* watcher) {
    // A watcher added twice is stored once, so it hears of each destroyed node once.
    if (watcher != nullptr &&
        std::find(m_nodeWatchers.begin(), m_nodeWatchers.end(), watcher) == m_nodeWatchers.end()) {
        m_nodeWatchers.push_back(watcher);
    }
}

void Director::removeNodeWatcher(NodeWatcher* watcher) {
    m_nodeWatchers.erase(std::remove(m_nodeWatchers.begin(), m_nodeWatchers.end(), watcher), m_nodeWatchers.end());
}

void Director::notifyNodeDestroyed(Node* node) {
    // A watcher must not add or remove watchers from this call, as that would invalidate the
    // loop's iterators.
    for (NodeWatcher* watcher : m_nodeWatchers) watcher->nodeDestroyed(node);
}

// ---- tests

void Director::reset() {
    // A waiting scene has never entered, so it is released without exit hooks.
    if (m_nextScene != nullptr) {
        Scene* next = m_nextScene;
        m_nextScene = nullptr;
        next->release();
    }
    if (m_runningScene != nullptr) {
        Scene* old = m_runningScene;
        m_runningScene = nullptr;
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    // Comes after the exit hooks, so actions and timers those hooks start are dropped as well.
    // Node watchers stay registered through a reset.
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    AutoreleasePool::getInstance().drain();
    // Listener callbacks may own nodes; what they release lands in the pool once more.
    m_eventDispatcher.reset();
    AutoreleasePool::getInstance().drain();
    {
        std::lock_guard<std::mutex> lock(m_postedMutex);
        m_posted.clear();
    }
    m_eventPump = nullptr;
    m_sceneDrawer = nullptr;
    m_sceneChangeHook = nullptr;
    m_sceneChangeGate = nullptr;
    m_frameSize = kDesignSize;
    m_animationInterval = 1.0 / 60.0;
    m_paused = false;
    m_animating = true;
    m_totalFrames = 0;
    m_time = 0.0;
    m_deltaTime = 0.0f;
}

}  // namespace eng
