#pragma once

#include "engine/platform/GlContextAttributes.h"

namespace eng {

// The game as the platform sees it: the host makes the window and its GL surface, then drives these hooks on the
// game thread.
class Application {
public:
    virtual ~Application() = default;

    // Asked once, before the window and its GL context are made.
    virtual GlContextAttributes getGlContextAttributes() const { return {}; }

    // The GL surface exists; set up the director and run the first scene. False means the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app is no longer seen (minimised, another app in front).
    virtual void applicationDidEnterBackground() = 0;
    // The app is about to be seen again.
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace eng
