#pragma once

#include <memory>
#include <string>

#include "engine/platform/GlContextAttributes.h"

struct SDL_Window;

namespace eng {

// The game's one window and its OpenGL ES 2.0 context. On a desktop it is an ordinary resizable window; headless it
// lives on SDL's offscreen video driver, where Mesa still gives a real (software) GL context, so render tests can
// draw and read pixels back without a display.
class Window final {
public:
    struct Options {
        std::string title = "Pony Care";
        int width = 1024;  // points
        int height = 768;  // points
        bool resizable = true;
        bool vsync = true;
        GlContextAttributes gl = {};
        // Forces SDL's offscreen video driver, whatever SDL_VIDEODRIVER says.
        bool headless = false;
    };

    // Whole pixels or points, width and height.
    struct Extent {
        int width = 0;
        int height = 0;
        bool operator==(const Extent&) const = default;
    };

    // Opens the window and makes its context current; logs the reason and returns nullptr when SDL or GL refuse.
    static std::unique_ptr<Window> open(const Options& options);
    static std::unique_ptr<Window> open() { return open(Options{}); }

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in points (what the desktop's window manager calls the window size).
    Extent getSizeInPoints() const;
    // Size of the GL drawable in pixels; larger than the point size on high-density screens.
    Extent getSizeInPixels() const;
    // Resizes the window, in points.
    void setSizeInPoints(Extent size);

    void makeCurrent();
    // Presents the frame drawn since the last swap.
    void swap();

    bool isHeadless() const { return m_headless; }
    // True while SDL video runs on a driver that shows windows to a person (not the offscreen or dummy driver).
    static bool isOnScreen();
    // SDL's id of the window, as carried by its window and input events.
    unsigned getId() const;
    // The SDL window, for the platform code that needs it (message boxes, events).
    SDL_Window* getSdlWindow() const { return m_window; }

private:
    Window(SDL_Window* window, void* context, bool headless);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_headless = false;
    // glFinish of this context, looked up through SDL: GL headers belong to the renderer.
    void (*m_finish)() = nullptr;
};

}  // namespace eng
