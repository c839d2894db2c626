#pragma once

#include "engine/platform/Application.h"

// The game as the platform starts it.
class GameApplication final : public eng::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
