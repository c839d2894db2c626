#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/GameApplication.h"

namespace eng {
class Platform;
class Scene;
}  // namespace eng

namespace bench {

// One scene of the game and how it is made, as a house of the map, a mini-game tile or a screen opens it.
struct SceneEntry {
    std::string name;
    std::function<eng::Scene*()> make;
};

// Splash, home, map, every level kind and every mini-game tile.
std::vector<SceneEntry> everyScene();

// How a scene change went, from the start of the frame that asked for the scene (a button's callback, the splash's
// timer) to the end of the first frame that drew it; meanwhile the old scene keeps drawing while the next scene's
// pictures decode.
struct SceneChange {
    double shownAfterMs = 0.0;
    // The slowest of those frames: game-thread CPU, and wall-clock.
    double slowestFrameCpuMs = 0.0;
    double slowestFrameWallMs = 0.0;
    int frames = 0;
};

// The game as the desktop runner starts it headless: a fresh data folder, a seeded run on the virtual clock, the
// launch (which runs the splash), and every frame drawn.
class GameSession final {
public:
    GameSession();
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool ok() const { return m_platform != nullptr && m_launched; }

    // Makes the scene inside a frame, as a button's callback does, and runs frames until it is shown.
    SceneChange openScene(const std::function<eng::Scene*()>& make);
    // Runs frames until the game itself asks for another scene (the splash when its time is up) and shows it.
    SceneChange followSceneChange();
    // One drawn frame, waited for until GL has finished it. Returns the game thread's CPU milliseconds.
    double frame();
    void advance(float seconds);

    // Resident and peak resident memory of the process, in bytes.
    static long residentBytes();
    static long peakResidentBytes();
    // So that the peak is of what follows, not of the benchmarks run before in this process.
    static void resetPeakResident();

private:
    std::string m_dataDir;
    std::unique_ptr<eng::Platform> m_platform;
    GameApplication m_game;
    bool m_launched = false;
};

}  // namespace bench
