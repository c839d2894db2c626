/*
 * Hands the parsed options and the game to a Runner, whose result becomes the exit code; a bad
 * command line prints the reason and the usage to stderr and starts nothing.
 */
#include <cstdio>
#include <memory>

#include "game/app/GameApplication.h"
#include "game/screens/ScreenRoutes.h"
#include "platform/desktop/Runner.h"
#include "platform/desktop/RunnerOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = desktop::RunnerOptions::parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "pony-care: %s\n%s", error.c_str(), desktop::RunnerOptions::usage());
        return desktop::Runner::kExitFailed;
    }
    installScreenRoutes();
    desktop::Runner runner(std::move(*options), std::make_unique<GameApplication>());
    return runner.run();
}
