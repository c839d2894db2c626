#pragma once

#include <memory>
#include <string>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/GlContextAttributes.h"

namespace eng {

class PlatformEvents;
class Window;

// The platform side of a running game, shared by the desktop runner and the test harness: the window, its events as
// the director's event pump, the frame loop, and the renderer drawing the running scene. Closing it tears the scene,
// the render caches and the renderer down while the GL context still exists; caches of other modules that hold
// sprite frames or textures are to be dropped before.
class Platform final {
public:
    struct Options {
        bool headless = false;
        FrameLoop::Clock clock = FrameLoop::Clock::Real;
        bool paced = true;
        GlContextAttributes gl = {};
        // Draw one frame in this many (1 = every frame). Software GL spends most of a headless frame filling
        // pixels; replays and tests that run minutes of game time only need to see the picture now and then.
        int drawEvery = 1;
        // A scene change waits in its own frame for every picture of the next scene to be decoded and uploaded, so
        // runs on the virtual clock see the same frames every time. Otherwise the running scene keeps drawing while
        // the pictures decode, and they are uploaded a few milliseconds' worth a frame.
        bool waitForPictures = false;
    };

    // Null (after a log line) when the window or its GL context cannot be made.
    static std::unique_ptr<Platform> open(const Options& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Window& getWindow() { return *m_window; }
    PlatformEvents& getEvents() { return *m_events; }
    FrameLoop& getLoop() { return *m_loop; }

    // One frame, drawn when it is due or when `draw` says so; returns how long it took on the wall clock, in
    // seconds.
    double runFrame(bool draw = false);
    // Runs one frame and writes what it drew as a PNG; false when nothing was drawn (no running scene, or the
    // frame loop stopped) or the file could not be written.
    bool saveNextFrame(const std::string& path);

private:
    Platform() = default;

    std::unique_ptr<Window> m_window;
    std::unique_ptr<PlatformEvents> m_events;
    std::unique_ptr<FrameLoop> m_loop;
    int m_drawEvery = 1;
    int m_framesSinceDrawn = 0;
    bool m_drawThisFrame = true;
    std::string m_pendingShot;
    bool m_shotWritten = false;
};

}  // namespace eng
