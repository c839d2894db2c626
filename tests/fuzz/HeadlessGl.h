#pragma once

// The readers that build textures (bitmap-font pages, sprite-sheet pages) need a GL context: one headless window
// for the whole run, on SDL's offscreen driver.
#include <cstdlib>
#include <memory>

#include "engine/platform/Window.h"

namespace eng::fuzz {

inline void openHeadlessGl() {
    static const std::unique_ptr<Window> s_window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto window = Window::open({.headless = true});
        if (window == nullptr) std::abort();
        return window;
    }();
}

}  // namespace eng::fuzz
