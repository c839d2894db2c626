#include "engine/platform/FrameLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <thread>

#include "engine/core/Director.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

// While the app is in the background nothing is drawn; the loop only listens for the window coming back.
constexpr int kBackgroundWaitMilliseconds = 100;
// A longer gap between two frames on the real clock is a stall (a native message box is open, the window is being
// dragged), not time the child played: the game moves on by this much at most.
constexpr float kLongestRealFrameSeconds = 0.25f;

}  // namespace

FrameLoop::FrameLoop(Window& window, PlatformEvents& events, Clock clock, bool paced)
    : m_window(window), m_events(events), m_clock(clock), m_paced(paced) {
    Director::getInstance()->setEventPump([this] { m_events.pump(); });
}

FrameLoop::~FrameLoop() {
    Director::getInstance()->setEventPump({});
}

float FrameLoop::nextDelta() {
    Director* director = Director::getInstance();
    const auto interval = static_cast<float>(director->getAnimationInterval());
    if (m_clock == Clock::Virtual) {
        return interval;
    }
    const auto now = std::chrono::steady_clock::now();
    const float elapsed = std::chrono::duration<float>(now - m_lastFrame).count();
    m_lastFrame = now;
    // After a stop (start-up, or back from the background) the time away is not game time.
    if (m_wasStopped) {
        m_wasStopped = false;
        return interval;
    }
    return std::min(elapsed, kLongestRealFrameSeconds);
}

double FrameLoop::runFrame() {
    Director* director = Director::getInstance();
    const auto start = std::chrono::steady_clock::now();
    if (!director->isAnimating()) {
        m_wasStopped = true;
        director->mainLoop(0.0f);
        if (m_paced) {
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    director->mainLoop(nextDelta());
    if (director->isAnimating()) {
        m_window.swap();
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (m_paced) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(director->getAnimationInterval()));
    }
    return took;
}

void FrameLoop::run() {
    while (!m_events.isQuitRequested()) {
        runFrame();
    }
}

}  // namespace eng
