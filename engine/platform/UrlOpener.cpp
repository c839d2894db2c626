/*
 * Logs each address, then hands it to the recorder, drops it when no window is on screen, or
 * passes it to SDL.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

UrlOpener::Recorder s_recorder;

}  // namespace

bool UrlOpener::open(const std::string& url) {
    if (url.empty()) {
        log("open URL: no address given");
        return false;
    }
    log("open URL: %s", url.c_str());
    // Checked before the screen, so headless runs record addresses too.
    if (s_recorder) {
        s_recorder(url);
        return true;
    }
    // Reported as success, so callers take the same path as on a desktop.
    if (!Window::isOnScreen()) {
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("open URL: cannot open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::setRecorder(Recorder recorder) {
    s_recorder = std::move(recorder);
}

}  // namespace eng
