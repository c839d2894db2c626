#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Node;
class NodeWatcher;
class Scene;
class Scheduler;

// Runs the game: the running scene, the frame loop, the clocks and the services every node shares.
//
// The design space is 1024 x 768 points, stretched to the window on each axis separately.
// One frame, mainLoop(dt):
//   1. the event pump (platform events become input events and are dispatched),
//   2. work posted with performInGameThread,
//   3. every running action steps,            } skipped while paused
//   4. per-frame updates, then the due timers, }
//   5. a requested scene change is applied, then the scene drawer draws the running scene,
//   6. the autorelease pool is drained,
//   7. after a scene change, the scene-change hook runs.
// While the animation is stopped only 1, 2 and 6 run.
class Director final {
public:
    static constexpr Size kDesignSize{1024.0f, 768.0f};

    static Director* getInstance();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // Design size in points.
    Size getWinSize() const { return kDesignSize; }
    Size getVisibleSize() const { return kDesignSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // Window size in pixels (1024 x 768 until the platform says otherwise).
    void setFrameSize(const Size& pixels);
    Size getFrameSize() const { return m_frameSize; }
    Size getWinSizeInPixels() const { return m_frameSize; }
    // Pixels per point on each axis.
    Vec2 getFrameStretch() const;
    // Art is authored for the design size.
    float getContentScaleFactor() const { return 1.0f; }
    // A window position in pixels (origin top-left, y down) to design points (origin bottom-left, y up).
    Vec2 convertWindowToDesign(const Vec2& windowPixels) const;

    // Seconds between frames the platform aims for; 1/60 by default.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }

    // Both are applied at the start of the next frame's draw phase; the old scene exits and is cleaned up, the
    // new one enters. While a change is waiting, further requests are ignored (and logged).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene; }
    bool isSceneChangePending() const { return m_nextScene != nullptr; }

    // Paused: actions, updates and timers stand still; input, posted work and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    // Stopped: no time passes and nothing is drawn (the app is in the background).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    // Created on first use. Defined by engine_input: link it to use the dispatcher.
    EventDispatcher* getEventDispatcher();

    // Thread-safe: the function runs on the game thread early in the next frame.
    void performInGameThread(std::function<void()> work);

    // Runs exactly one frame of dt seconds.
    void mainLoop(float dt);
    // First thing in each frame: turns platform events into input events.
    void setEventPump(std::function<void()> pump);
    // Draws the running scene; without one nothing is drawn (tests).
    void setSceneDrawer(std::function<void(Scene&)> drawer);
    // Runs at the very end of each frame that changed the scene, once the tree of the scene that went (and what
    // the frame's pool held) has been dropped: the point to let go of what no scene uses any more.
    void setSceneChangeHook(std::function<void()> hook);
    // Asked in each frame that has a scene change waiting, just before the change: the change is made in the first
    // frame it answers true, and until then the running scene keeps updating and drawing (the next scene's pictures
    // are still being decoded). Without one a change is made at once.
    void setSceneChangeGate(std::function<bool()> ready);

    // Frames run and seconds of game time passed (frames while stopped do not count).
    unsigned getTotalFrames() const { return m_totalFrames; }
    double getTime() const { return m_time; }
    // dt of the current (or last) frame.
    float getDeltaTime() const { return m_deltaTime; }

    void addNodeWatcher(NodeWatcher* watcher);
    void removeNodeWatcher(NodeWatcher* watcher);
    // Called by a node's destructor.
    void notifyNodeDestroyed(Node* node);

    // Tears everything down: the scenes exit and are released, actions, timers, listeners, hooks and posted work
    // are dropped, the pool is drained and the settings return to their defaults. Tests start from here.
    void reset();

private:
    Director();

    // True when a change was applied.
    bool applySceneChange();
    void runPostedWork();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::shared_ptr<EventDispatcher> m_eventDispatcher;
    std::vector<NodeWatcher*> m_nodeWatchers;

    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;

    Size m_frameSize = kDesignSize;
    double m_animationInterval = 1.0 / 60.0;
    bool m_paused = false;
    bool m_animating = true;
    unsigned m_totalFrames = 0;
    double m_time = 0.0;
    float m_deltaTime = 0.0f;

    std::function<void()> m_eventPump;
    std::function<void(Scene&)> m_sceneDrawer;
    std::function<void()> m_sceneChangeHook;
    std::function<bool()> m_sceneChangeGate;

    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace eng
