// Linked into every test of the game: scene tests build scenes without the launch, so the screens' routes are in
// place before any test runs, as the platform puts them before the game starts.
#include "game/screens/ScreenRoutes.h"

namespace {

struct ScreenRoutesInstalled {
    ScreenRoutesInstalled() { installScreenRoutes(); }
};

const ScreenRoutesInstalled s_screenRoutesInstalled;

}  // namespace
