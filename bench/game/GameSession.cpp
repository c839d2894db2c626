/*
 * Starts the game headless and drives it frame by frame, so that benchmarks can open scenes and
 * time the change from one to the next. The constructor sets up the environment, a temporary data
 * folder and a seeded replay before it opens the platform, launches the game and runs frames until
 * the splash is up. Scene changes are then followed by calling frame() until the Director shows
 * another scene. Much of this state is process-wide, so the destructor puts it back for the next
 * session. Check ok() before running frames, as frame() uses the platform without testing it.
 */
#include "bench/game/GameSession.h"

#include <ctime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/SeededReplay.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Settings.h"
#include "engine/ui/AnimationCache.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/MiniGameSceneTable.h"
#include "game/screens/ScreenRoutes.h"
#include "game/screens/Splash_Screen.h"
#include "platform/desktop/DesktopHost.h"

namespace bench {

namespace {

constexpr unsigned kSeed = 7;
// Longer than the splash, and than any scene change may take.
constexpr auto kLongestToFollow = std::chrono::seconds(20);
constexpr eng::LocalDate kStartDate{1, 6, 2024};

// Counts only the calling thread's CPU time, so neither waiting nor work on other threads is
// included. 2 s and 500,000,000 ns give 2500.0.
double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Finds the line that starts with the field and parses the number after it; atol skips the blanks
// and stops at the unit. The field must include its colon, or atol would meet the colon first and
// give 0. A missing file or field also gives 0.
long statusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) return std::atol(line.c_str() + field.size());
    }
    return 0;
}

// The globals are set after the reset, so it cannot undo them, and before the factory runs. Only
// the last level kind opens as a mini-game.
eng::Scene* levelKindScene(int kind) {
    Level_Screen::Reset_All_level();
    which_level = kind;
    Yes_Open_MiniGame = kind == kLastLevelKind;
    return sceneFactoryForLevelKind(kind)();
}

// Every tile shares the last level kind; the tile number only picks the factory.
eng::Scene* miniGameScene(int tile) {
    Level_Screen::Reset_All_level();
    which_level = kLastLevelKind;
    Yes_Open_MiniGame = true;
    return sceneFactoryForMiniGameTile(tile)();
}

}  // namespace

// Building the list makes no scene and touches no game state, as the globals change only when an
// entry's make is called. The lambdas copy the loop variable because they run long after the loop
// has ended.
std::vector<SceneEntry> everyScene() {
    std::vector<SceneEntry> scenes = {
        {"Splash", &Splash_Screen::createScene},
        {"Home", &Main_Screen::createScene},
        {"LevelMap", &Level_Screen::createScene},
    };
    for (int kind = kFirstLevelKind; kind <= kLastLevelKind; ++kind) {
        scenes.push_back({"LevelKind" + std::to_string(kind), [kind] { return levelKindScene(kind); }});
    }
    for (int tile = 1; tile <= kMiniGameCount; ++tile) {
        scenes.push_back({"MiniGameTile" + std::to_string(tile), [tile] { return miniGameScene(tile); }});
    }
    return scenes;
}

GameSession::GameSession() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::setLogSink([](const std::string&) {});
    eng::Director::getInstance()->reset();
    // As the runner's main does: the game's screens reach each other through this table.
    installScreenRoutes();
    std::string pattern = (std::filesystem::temp_directory_path() / "pony-bench-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in place. On failure m_platform stays
    // null, so ok() is false, and m_dataDir stays empty, so the destructor deletes nothing.
    if (mkdtemp(pattern.data()) == nullptr) return;
    m_dataDir = pattern + "/";
    eng::FileUtils::getInstance().setWritablePath(m_dataDir);
    eng::Settings::resetInstance();
    eng::startSeededReplay(kSeed, kStartDate);
    eng::MessageBox::setRecorder([](const std::string&, const std::string&) {});
    eng::UrlOpener::setRecorder([](const std::string&) {});

    eng::Platform::Options options;
    options.headless = true;
    // Game time advances by frames and nothing waits for real time, so long stretches of play run
    // as fast as the machine allows.
    options.clock = eng::FrameLoop::Clock::Virtual;
    options.paced = false;
    // As the game runs on a device: the old scene keeps drawing while the next one's pictures decode.
    options.waitForPictures = false;
    options.gl = m_game.getGlContextAttributes();
    m_platform = eng::Platform::open(options);
    if (!m_platform) return;
    m_platform->getEvents().setApplication(&m_game);
    desktop::DesktopHost::install([] {});
    eng::AudioEngine::startUp();
    m_launched = m_game.applicationDidFinishLaunching();
    // The splash is shown once its pictures are up.
    const auto launched = std::chrono::steady_clock::now();
    // At least one frame always runs. The limit uses the wall clock because decoding pictures
    // takes real time, which the virtual clock does not follow.
    do {
        frame();
    } while (eng::Director::getInstance()->isSceneChangePending() &&
             std::chrono::steady_clock::now() - launched < kLongestToFollow);
}

GameSession::~GameSession() {
    desktop::DesktopHost::uninstall();
    // Dropped while the platform is still open.
    eng::AnimationCache::destroyInstance();
    if (m_platform) m_platform->getEvents().setApplication(nullptr);
    // Closed by hand because m_game is declared after m_platform: left to the implicit order, the
    // game would be destroyed first.
    m_platform.reset();
    eng::AudioEngine::shutDown();
    eng::Calendar::useSystemClock();
    eng::MessageBox::setRecorder({});
    eng::UrlOpener::setRecorder({});
    eng::Settings::resetInstance();
    eng::setLogSink({});
    if (!m_dataDir.empty()) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_dataDir, ignored);
    }
}

SceneChange GameSession::openScene(const std::function<eng::Scene*()>& make) {
    // The scene is made inside the first frame that followSceneChange runs, so the cost of
    // building it counts towards the change. The lambda keeps its own copy of make.
    eng::Director::getInstance()->performInGameThread([make] { eng::Director::getInstance()->replaceScene(make()); });
    return followSceneChange();
}

// Idle frames are skipped until one asks for a scene; from there each frame is counted until the
// new scene is running. If frame 101 asks and frame 104 shows it, frames is 4 and shownAfterMs
// runs from the start of 101 to the end of 104. On a timeout shownAfterMs stays 0.
SceneChange GameSession::followSceneChange() {
    using Clock = std::chrono::steady_clock;
    eng::Director& director = *eng::Director::getInstance();
    SceneChange change;
    eng::Scene* old = director.getRunningScene();
    Clock::time_point asked{};
    const Clock::time_point following = Clock::now();
    while (Clock::now() - following < kLongestToFollow) {
        eng::Scene* before = director.getRunningScene();
        const Clock::time_point start = Clock::now();
        const double cpu = frame();
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (change.frames == 0) {
            // A change asked for and finished within one frame leaves nothing pending, so the
            // running scene is compared as well.
            if (!director.isSceneChangePending() && director.getRunningScene() == before) {
                old = before;
                continue;
            }
            // The request came during this frame, so the time counts from its start.
            asked = start;
        }
        ++change.frames;
        change.slowestFrameCpuMs = std::max(change.slowestFrameCpuMs, cpu);
        change.slowestFrameWallMs = std::max(change.slowestFrameWallMs, wall);
        if (!director.isSceneChangePending() && director.getRunningScene() != old) {
            change.shownAfterMs = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
            break;
        }
    }
    return change;
}

double GameSession::frame() {
    const double start = threadCpuMilliseconds();
    m_platform->runFrame(true);
    // Waits for GL, so the frame's drawing is done before the next starts.
    eng::Renderer::getInstance()->readScreenPixels(0, 0, 1, 1);
    return threadCpuMilliseconds() - start;
}

void GameSession::advance(float seconds) {
    // Rounds to whole frames at 60 a second: 2 s is 120 frames and 0.01 s is one. Zero or less
    // runs none.
    const int count = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < count; ++i) frame();
}

long GameSession::residentBytes() {
    // The kernel reports units of 1024 bytes.
    return statusKilobytes("VmRSS:") * 1024;
}

long GameSession::peakResidentBytes() {
    // This mark covers the whole process, so it includes earlier work unless resetPeakResident was
    // called first.
    return statusKilobytes("VmHWM:") * 1024;
}

// If the file cannot be opened, the write does nothing and the old peak stays.
void GameSession::resetPeakResident() {
    // Linux starts the peak again from the resident memory of now when "5" is written here.
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
