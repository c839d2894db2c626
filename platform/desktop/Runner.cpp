/*
 * Runs the game on the desktop in one of three ways: played by hand, driven by a script, or driven
 * by random gestures. run() loads a script if there is one, then start() sets up logging, data
 * folder, replay settings, window, host and sound in that order before launching the application.
 * The two replay loops inject inputs and advance the game through frames(), which also times each
 * frame and watches for a quit request. Log lines pass through watchLog(), which collects the
 * scene names for the closing report. The destructor undoes the process-wide hooks, because
 * several of them capture this object.
 */
#include "platform/desktop/Runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/SeededReplay.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Settings.h"
#include "engine/ui/AnimationCache.h"
#include "game/screens/AllOpenStore.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/MonkeyPlanner.h"
#include "platform/desktop/Script.h"
#include "platform/desktop/TouchTargets.h"

namespace desktop {

namespace {

using Input = eng::PlatformInput;

// A seeded run must replay exactly, the calendar included: its clock starts at this local date and time and then
// follows the game's own time.
constexpr eng::LocalDate kReplayStartDate{1, 6, 2024};

const std::string kSceneChangePrefix = "scene -> ";

// A headless monkey run draws six pictures a second of game time: enough to exercise drawing, while software GL,
// which spends most of a frame filling pixels, would otherwise set the pace.
constexpr int kHeadlessMonkeyDrawEvery = 10;

// Tells whether the build uses the address sanitizer. The __has_feature test is nested because a
// preprocessor without it could not parse the call, even behind a defined() check on the same
// line.
constexpr bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

}  // namespace

// Sanitizers slow scene building down, so there a slow build is counted and logged instead of
// failing the run.
const bool Runner::kSlowSceneBuildFails = !sanitized();

Runner::Runner(RunnerOptions options, std::unique_ptr<eng::Application> application)
    : m_options(std::move(options)), m_application(std::move(application)) {}

Runner::~Runner() {
    // The host goes first: its quit callback uses this object, and a playing video needs the
    // director and its textures while the platform is still open.
    DesktopHost::uninstall();
    // Its animations hold sprite frames, whose textures must go while the GL context still exists.
    eng::AnimationCache::destroyInstance();
    m_platform.reset();
    eng::AudioEngine::shutDown();
    eng::Calendar::useSystemClock();
    eng::MessageBox::setRecorder({});
    eng::UrlOpener::setRecorder({});
    // The sink captures this object, so it must not stay installed after destruction. It is
    // removed last, so that the shutdown steps above can still log.
    eng::setLogSink({});
}

// Chooses and creates the data folder, falling back to the engine's writable path when no option
// names one. False means that it cannot be used, and the reason has been printed.
bool Runner::prepareDataDir() {
    eng::FileUtils& files = eng::FileUtils::getInstance();
    const std::string dir = m_options.dataDir.empty() ? files.getWritablePath() : m_options.dataDir;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // An existing folder is not an error for create_directories. The second test catches a path
    // that exists but is something else, where the error code may be empty.
    if (error || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "pony-care: cannot use %s as the data folder: %s\n", dir.c_str(),
                     error ? error.message().c_str() : "not a folder");
        return false;
    }
    files.setWritablePath(dir);
    // The path is set before the settings are reset, so that the instance used from here on,
    // beginning with the all-open step, belongs to this folder.
    eng::Settings::resetInstance();
    eng::log("data folder: %s", files.getWritablePath().c_str());
    if (m_options.allOpen) {
        openEveryHouseAndMiniGame(eng::Settings::getInstance());
        eng::log("store: every house and mini-game open");
    }
    return true;
}

// Returns false at the first step that fails; the destructor copes with what was set up so far,
// including a platform that was never opened.
bool Runner::start() {
    // Installed before all else, so that the messages of the steps below are printed too.
    eng::setLogSink([this](const std::string& line) { watchLog(line); });
    if (!prepareDataDir()) {
        return false;
    }
    if (m_options.headless) {
        // A headless run makes no sound on the machine it runs on.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (m_options.seed) {
        eng::startSeededReplay(*m_options.seed, kReplayStartDate);
    }

    // A script or a monkey run counts as a replay, with or without a window.
    const bool replay = !m_options.scriptPath.empty() || m_options.monkeyEvents.has_value();
    if (replay) {
        // A replay runs unattended: boxes and addresses are logged, never shown or opened.
        eng::MessageBox::setRecorder([](const std::string&, const std::string&) {});
        eng::UrlOpener::setRecorder([](const std::string&) {});
    }
    eng::Platform::Options platform;
    platform.headless = m_options.headless;
    // Any replay or headless run uses the virtual clock; only play by hand in a window follows
    // real time. Pacing is dropped only for a headless replay, so a replay in a window can still
    // be watched.
    platform.clock = replay || m_options.headless ? eng::FrameLoop::Clock::Virtual : eng::FrameLoop::Clock::Real;
    platform.paced = !(m_options.headless && replay);
    platform.waitForPictures = platform.clock == eng::FrameLoop::Clock::Virtual;
    platform.gl = m_application->getGlContextAttributes();
    if (m_options.headless && m_options.monkeyEvents) {
        platform.drawEvery = kHeadlessMonkeyDrawEvery;
    }
    m_platform = eng::Platform::open(platform);
    if (!m_platform) {
        std::fprintf(stderr, "pony-care: cannot open the game's window\n");
        return false;
    }
    m_platform->getEvents().setApplication(m_application.get());
    // Needs the open platform, because quitting injects an event into it, and comes before the
    // launch so that requests made while the game starts already find their handlers.
    DesktopHost::install([this] { inject({Input::Kind::Quit, 0, {}}); });
    eng::AudioEngine::startUp();

    if (!m_application->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "pony-care: the game did not start\n");
        return false;
    }
    return true;
}

// Help and an unreadable script are dealt with before start(), so neither opens a window. When
// both a script and a monkey run are asked for, the script wins.
int Runner::run() {
    if (m_options.help) {
        std::fputs(RunnerOptions::usage(), stdout);
        return kExitOk;
    }
    std::optional<Script> script;
    if (!m_options.scriptPath.empty()) {
        std::string error;
        script = Script::load(m_options.scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "pony-care: %s\n", error.c_str());
            return kExitFailed;
        }
    }
    if (!start()) {
        return kExitFailed;
    }
    int result = kExitOk;
    if (script) {
        result = runScript(*script);
    } else if (m_options.monkeyEvents) {
        // Without a seed option the planner is seeded with 0.
        result = runMonkey(*m_options.monkeyEvents, m_options.seed.value_or(0));
    } else {
        m_platform->getLoop().run();
    }
    // Reached after every kind of run, whatever its result, so that settings changed during the
    // run are written out.
    eng::Settings::getInstance().flush();
    return result;
}

// Runs up to count frames and returns false once a quit is requested, which tells the caller to
// stop. A count of 0 runs nothing and only reports that state.
bool Runner::frames(int count) {
    eng::Director* director = eng::Director::getInstance();
    for (int i = 0; i < count && !quitRequested(); ++i) {
        // A scene is built in the frame that asks for it, and that frame also puts it (or its transition) on.
        const eng::Scene* before = director->getRunningScene();
        const double took = m_platform->runFrame();
        if (took > m_slowestFrame) {
            m_slowestFrame = took;
        }
        if (took <= kSlowFrameSeconds) {
            continue;
        }
        // A changed running scene marks the frame as a scene build. Any other slow frame sets
        // m_tooSlow even under the sanitizers.
        if (director->getRunningScene() != before && !kSlowSceneBuildFails) {
            ++m_slowSceneBuilds;
            eng::log("frame %u took %.2f s building a scene, longer than %.0f s (reported only, under the sanitizers)",
                     director->getTotalFrames(), took, kSlowFrameSeconds);
        } else {
            m_tooSlow = true;
            eng::log("frame %u took %.2f s, longer than %.0f s", director->getTotalFrames(), took, kSlowFrameSeconds);
        }
    }
    return !quitRequested();
}

bool Runner::quitRequested() const {
    return m_platform->getEvents().isQuitRequested();
}

void Runner::inject(const Input& input) {
    m_platform->getEvents().inject(input);
}

// Plays the commands in order, each input followed by one frame so that the game reacts before the
// next. A quit request ends the script early with success; slow frames are logged but do not
// change the result. Only a picture that cannot be written fails it.
int Runner::runScript(const Script& script) {
    using Kind = ScriptCommand::Kind;
    const double interval = eng::Director::getInstance()->getAnimationInterval();
    // One frame runs first, so that the first command does not meet a game that has not yet drawn
    // or updated.
    frames(1);
    for (const ScriptCommand& command : script.getCommands()) {
        const eng::Vec2 point(command.x, command.y);
        bool running = true;
        switch (command.kind) {
            case Kind::Wait:
                // Rounded to the nearest frame: at an interval of 1/60 s, 0.5 s becomes 30 frames,
                // and anything under half a frame becomes none.
                running = frames(static_cast<int>(std::lround(command.seconds / interval)));
                break;
            case Kind::Tap:
                inject({Input::Kind::TouchBegan, 0, point});
                running = frames(1);
                // The release is sent even if the game quit during the press frame, so the touch
                // is not left open.
                inject({Input::Kind::TouchEnded, 0, point});
                running = running && frames(1);
                break;
            case Kind::Press:
                inject({Input::Kind::TouchBegan, 0, point});
                running = frames(1);
                break;
            case Kind::Move:
                inject({Input::Kind::TouchMoved, 0, point});
                running = frames(1);
                break;
            case Kind::Release:
                inject({Input::Kind::TouchEnded, 0, point});
                running = frames(1);
                break;
            case Kind::Back:
                inject({Input::Kind::Back, 0, {}});
                running = frames(1);
                break;
            case Kind::Shot:
                if (!m_platform->saveNextFrame(command.file)) {
                    std::fprintf(stderr, "pony-care: %s:%d: cannot write %s\n", m_options.scriptPath.c_str(),
                                 command.line, command.file.c_str());
                    return kExitFailed;
                }
                eng::log("shot: %s", command.file.c_str());
                break;
            case Kind::Quit:
                return kExitOk;
        }
        if (!running) {
            break;
        }
    }
    return kExitOk;
}

// Plays the given number of gestures and prints a summary. It stops early on a quit, which still
// counts as success, or on a frame that was too slow, which gives kExitSlowFrame.
int Runner::runMonkey(long gestures, unsigned seed) {
    using Kind = MonkeyStep::Kind;
    eng::Director* director = eng::Director::getInstance();
    MonkeyPlanner planner(seed, director->getWinSize());
    eng::log("monkey: %ld events, seed %u", gestures, seed);
    long done = 0;
    long inputs = 0;
    frames(1);
    // Checked between gestures only, so a started gesture still sends its remaining releases.
    while (done < gestures && !m_tooSlow && !quitRequested()) {
        eng::Scene* scene = director->getRunningScene();
        // Collected anew for every gesture, because the last one may have changed the scene or
        // moved things. Without a running scene the list is empty and the planner taps anywhere.
        const auto targets = scene != nullptr ? collectTouchTargets(*scene, director->getWinSize())
                                              : std::vector<eng::Rect>{};
        for (const MonkeyStep& step : planner.nextGesture(targets)) {
            switch (step.kind) {
                case Kind::Press:
                    inject({Input::Kind::TouchBegan, step.touchId, step.point});
                    break;
                case Kind::Move:
                    inject({Input::Kind::TouchMoved, step.touchId, step.point});
                    break;
                case Kind::Release:
                    inject({Input::Kind::TouchEnded, step.touchId, step.point});
                    break;
                case Kind::Cancel:
                    inject({Input::Kind::TouchCancelled, step.touchId, step.point});
                    break;
                case Kind::Back:
                    inject({Input::Kind::Back, 0, {}});
                    break;
                case Kind::Wait:
                    break;
            }
            // Counts single inputs, while done counts gestures: a double tap adds 4 here and 1
            // there, and its closing wait adds nothing.
            inputs += step.kind == Kind::Wait ? 0 : 1;
            frames(step.framesAfter);
        }
        ++done;
    }
    if (done < gestures && quitRequested()) {
        eng::log("monkey: the game quit after %ld events", done);
    }
    std::string scenes;
    for (const std::string& name : m_scenesReached) {
        scenes += (scenes.empty() ? "" : ", ") + name;
    }
    std::fprintf(stderr,
                 "monkey: seed %u: %ld events done (%ld touches and keys, %u frames, slowest %.3f s); "
                 "%zu scenes reached: %s\n",
                 seed, done, inputs, director->getTotalFrames(), m_slowestFrame, m_scenesReached.size(),
                 scenes.c_str());
    if (m_slowSceneBuilds > 0) {
        std::fprintf(stderr,
                     "monkey: seed %u: %d scene builds took longer than %.0f s (not failed under the sanitizers)\n",
                     seed, m_slowSceneBuilds, kSlowFrameSeconds);
    }
    return m_tooSlow ? kExitSlowFrame : kExitOk;
}

// Sees every engine log line. One that begins with the scene prefix, such as "scene -> Menu", adds
// "Menu" to the scenes reached; the prefix elsewhere in a line does not count. Each line is
// printed to stderr either way.
void Runner::watchLog(const std::string& line) {
    if (line.rfind(kSceneChangePrefix, 0) == 0) {
        m_scenesReached.insert(line.substr(kSceneChangePrefix.size()));
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace desktop
