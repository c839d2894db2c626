#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/desktop/RunnerOptions.h"

namespace eng {
class Application;
class Platform;
struct PlatformInput;
}  // namespace eng

namespace desktop {

class Script;

// The desktop host: opens the window, starts the game and runs it, in a window on the real clock or, for replays,
// on the virtual clock driven by a script or by the monkey.
class Runner final {
public:
    static constexpr int kExitOk = 0;
    // The options, the script or the start-up failed (the message says which).
    static constexpr int kExitFailed = 1;
    // A frame of the monkey run took longer than kSlowFrameSeconds.
    static constexpr int kExitSlowFrame = 3;
    static constexpr double kSlowFrameSeconds = 2.0;
    // A slow frame that builds a scene fails the run, except under the sanitizers: their checks multiply the cost
    // of a build's many allocations, so there such a frame is only reported.
    static const bool kSlowSceneBuildFails;

    Runner(RunnerOptions options, std::unique_ptr<eng::Application> application);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    int run();

private:
    bool start();
    bool prepareDataDir();
    int runScript(const Script& script);
    int runMonkey(long gestures, unsigned seed);
    // Runs frames; false when a quit was asked for (the window closed) meanwhile.
    bool frames(int count);
    bool quitRequested() const;
    void inject(const eng::PlatformInput& input);
    void watchLog(const std::string& line);

    RunnerOptions m_options;
    std::unique_ptr<eng::Application> m_application;
    std::unique_ptr<eng::Platform> m_platform;
    std::set<std::string> m_scenesReached;
    double m_slowestFrame = 0.0;
    int m_slowSceneBuilds = 0;
    bool m_tooSlow = false;
};

}  // namespace desktop
