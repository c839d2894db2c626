// Linked into every test of the game: scene tests build scenes without the launch, so the screens' routes are in
// place before any test runs, as the platform puts them before the game starts; and every harness starts and ends
// with the game's globals as a fresh process has them.
#include "game/app/Globals.h"
#include "game/screens/ScreenRoutes.h"
#include "tests/support/Harness.h"

namespace {

struct ScreenRoutesInstalled {
    ScreenRoutesInstalled() {
        installScreenRoutes();
        eng::test::Harness::setFreshStateReset(resetGameGlobals);
    }
};

const ScreenRoutesInstalled s_screenRoutesInstalled;

}  // namespace
