#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Types.h"
#include "engine/platform/PlatformInput.h"

union SDL_Event;

namespace eng {

class Application;
class Window;

// Turns what the window system reports into the game's input, dispatched through the director's event dispatcher:
// the left mouse button is touch 0, fingers are touches from 1, Escape, Backspace and the system back button are the
// back key (released), minimise and restore call the application's background and foreground hooks, closing the
// window asks to quit. Scripted runs, the monkey and the test harness inject input that takes the same way.
class PlatformEvents final {
public:
    explicit PlatformEvents(Window& window);

    // Receives the background and foreground hooks; may be null.
    void setApplication(Application* application) { m_application = application; }

    // Drains the window system's queue, then the injected input. The director calls it first in every frame.
    void pump();
    // Queued for the next pump, after what the window system reports by then.
    void inject(const PlatformInput& input);

    bool isQuitRequested() const { return m_quitRequested; }
    bool isInBackground() const { return m_inBackground; }
    // Touches now down: id -> last position in design points.
    const std::map<int, Vec2>& getTouchesDown() const { return m_touchesDown; }

private:
    void translate(const SDL_Event& event);
    void translateWindowEvent(const SDL_Event& event);
    void apply(const PlatformInput& input);
    void applyTouch(const PlatformInput& input);
    // Window points (y down), as SDL reports the mouse, to design points.
    Vec2 mouseToDesign(int x, int y) const;
    // SDL's normalised finger position (0..1 of the window, y down) to design points.
    Vec2 fingerToDesign(float x, float y) const;
    int touchIdForFinger(std::int64_t finger, bool allocate);
    void cancelAllTouches();
    void updateFrameSize();

    Window& m_window;
    Application* m_application = nullptr;
    std::vector<PlatformInput> m_injected;
    std::map<int, Vec2> m_touchesDown;
    std::map<std::int64_t, int> m_fingerTouchIds;
    bool m_quitRequested = false;
    bool m_inBackground = false;
};

}  // namespace eng
