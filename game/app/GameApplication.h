#pragma once

#include "engine/platform/Application.h"

namespace eng {
class Settings;
}

// The game as the platform starts it: the launch sets up the director, the first-run progress, the shared layout
// globals, the bottom banner and the music, and runs the launch route's scene (the splash, once the platform has
// called installScreenRoutes). Going to the background and back only stops and
// restarts the frame loop; music and effects are left alone.
class GameApplication final : public eng::Application {
public:
    // The process's one application object, for a host that loads the game as a library (the native entry): a new
    // one replaces and deletes the previous; the last is deleted when the process ends.
    static GameApplication& installNew();
    // The installed one, or nullptr.
    static GameApplication* getInstalled();

    // 8 bits per colour channel and alpha, 24 depth bits, 8 stencil bits, no multisampling.
    eng::GlContextAttributes getGlContextAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Writes the first-run progress with one flush, then the done flag "isFirst" last with its own flush.
    static void writeFirstRunProgress(eng::Settings& store);
};
