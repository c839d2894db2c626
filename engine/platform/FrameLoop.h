#pragma once

#include <chrono>

namespace eng {

class PlatformEvents;
class Window;

// Runs the director's frames and presents them. On the real clock a frame is as long as the time since the last one
// (at most a quarter of a second);
// on the virtual clock (headless runs, replays and tests) every frame is exactly the animation interval long.
// A paced loop waits out the rest of the interval after each frame, so that a person can follow it.
class FrameLoop final {
public:
    enum class Clock { Real, Virtual };

    // Installs `events` as the director's event pump.
    FrameLoop(Window& window, PlatformEvents& events, Clock clock, bool paced);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame (and, when paced, the wait after it); returns how long the frame itself took on the wall clock, in
    // seconds.
    double runFrame();
    // Frames until the window is closed or a quit is asked for.
    void run();

private:
    float nextDelta();

    Window& m_window;
    PlatformEvents& m_events;
    Clock m_clock;
    bool m_paced;
    std::chrono::steady_clock::time_point m_lastFrame;
    bool m_wasStopped = true;
};

}  // namespace eng
