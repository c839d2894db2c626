#pragma once

#include <functional>
#include <string>

namespace desktop {

class RewardedVideo;

// What the Java side of a device does for a player, on a desktop without a Java VM: it answers every request the
// game's host activity and ad network bridges make, through eng::HostRegistry.
//   - "ShowRewardVideoAd": a short full-screen stand-in over the running scene (RewardedVideo), then the game's
//     success callback, on the game thread. A request while one plays is ignored, as a device ignores it.
//   - "popup1": the exit dialog, a yes/no question; Yes quits, No goes back to the game. Headless it is logged and
//     answered No.
//   - "Rate_App_Method": the game's store page, opened through the engine.
//   - the ad network's banners, box ads, interstitial, native ads and child-directed switch: one log line each; the
//     banner size queries answer "0", as no banner covers the desktop's window.
// Requests nothing handles are logged by the registry, once per method. The test harness installs no host, so that
// tests see the game's raw requests.
class DesktopHost final {
public:
    using Quit = std::function<void()>;
    using Question = std::function<bool(const std::string& question, const std::string& title)>;

    DesktopHost() = delete;

    // `quit` ends the app the way closing its window does; `ask` puts the exit dialog's question (the native
    // yes/no box unless a test answers instead). Replaces an earlier installation.
    static void install(const Quit& quit, const Question& ask);
    static void install(const Quit& quit);
    // Takes the handlers and a playing video away (before the window closes: the stand-in holds textures).
    static void uninstall();

    // The installed host's rewarded video; null when no host is installed.
    static const RewardedVideo* getRewardedVideo();

    static constexpr const char* kExitTitle = "Pony Care";
    static constexpr const char* kExitQuestion = "Do you want to leave the game?";
};

}  // namespace desktop
