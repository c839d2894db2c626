#pragma once

#include <optional>
#include <string>

namespace desktop {

// The command line of the desktop runner.
struct RunnerOptions {
    std::string dataDir;           // empty: the user's data folder (XDG)
    bool headless = false;         // offscreen window, virtual clock
    std::optional<unsigned> seed;  // seeds the shared random generator (and the monkey)
    std::string scriptPath;        // a play-through to replay
    std::optional<long> monkeyEvents;
    bool allOpen = false;  // start from a store with every house and mini-game open
    bool help = false;

    // Options, or nothing with `error` saying what is wrong.
    static std::optional<RunnerOptions> parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

}  // namespace desktop
