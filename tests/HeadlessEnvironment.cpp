// Linked into every test: tests run headless whether CTest or a developer starts them,
// unless the environment already says otherwise.
#include <cstdlib>

#ifndef PONY_ASSETS_DIR
#error "PONY_ASSETS_DIR must name the project's assets folder"
#endif

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("PONY_ASSETS_DIR", PONY_ASSETS_DIR, 0);
        // The software rasteriser starts a thread per core in every test; with CTest running one test per core
        // that is hundreds of threads fighting over the machine for frames of 1024 x 768.
        setenv("LP_NUM_THREADS", "2", 0);
    }
};

const HeadlessEnvironment s_headlessEnvironment;

}  // namespace
