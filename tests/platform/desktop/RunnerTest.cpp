/*
 * Plays scripts and seeded random input through the desktop Runner and checks the exit status, the
 * files left behind and what a small game heard. A test fills in options, and the fixture's run()
 * adds the headless flag and a data folder, then builds the game and the runner. The game appends
 * to a vector that the test owns, and its lines start with the Director's frame count, so
 * comparing two vectors compares order and timing as well as content. A game can also be told to
 * stall in one frame, which drives the slow-frame tests.
 */
#include "platform/desktop/Runner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Application.h"

namespace {

// A game of one layer that writes down every touch and key it hears, with the frame it heard it in.
class RecordingGame final : public eng::Application {
public:
    // `slowFrame` sleeps 2.1 s; with `buildsThen` it also puts a new scene on, as a slow scene build does.
    explicit RecordingGame(std::vector<std::string>& heard, int slowFrame = -1, bool buildsThen = false)
        : m_heard(heard), m_slowFrame(slowFrame), m_buildsThen(buildsThen) {}

    // The listeners are tied to the layer, and the layer to the scene, before the scene is run, so
    // they are in place for the first input.
    bool applicationDidFinishLaunching() override {
        auto* scene = eng::Scene::create();
        auto* layer = eng::Layer::create();
        scene->addChild(layer);
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* t, eng::InputEvent*) {
            record("began", t);
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch* t, eng::InputEvent*) { record("moved", t); };
        touches->onTouchEnded = [this](eng::Touch* t, eng::InputEvent*) { record("ended", t); };
        touches->onTouchCancelled = [this](eng::Touch* t, eng::InputEvent*) { record("cancelled", t); };
        auto* keys = eng::EventListenerKeyboard::create();
        // Only the release of a key is written down, so one `back` command leaves one line, such
        // as "36 key 6".
        keys->onKeyReleased = [this](eng::KeyCode key, eng::InputEvent*) {
            m_heard.push_back(frame() + " key " + std::to_string(static_cast<int>(key)));
        };
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, layer);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, layer);
        // The default of -1 leaves the callback out altogether; a frame number from 0 up schedules
        // it.
        if (m_slowFrame >= 0) {
            layer->schedule(
                [this](float) {
                    // The frame count is compared for equality, so the stall belongs to one frame
                    // and the others run at full speed.
                    if (static_cast<int>(eng::Director::getInstance()->getTotalFrames()) == m_slowFrame) {
                        // This is real time, not the virtual clock that scripts wait on: 2100 ms
                        // is just over the two seconds the monkey tolerates.
                        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
                        if (m_buildsThen) {
                            // The new scene is empty; what matters is that the scene changes
                            // within the same frame as the stall.
                            eng::Director::getInstance()->replaceScene(eng::Scene::create());
                        }
                    }
                },
                "slow");
        }
        eng::Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

private:
    static std::string frame() { return std::to_string(eng::Director::getInstance()->getTotalFrames()); }
    // Gives lines such as "31 began 0 512,384": frame, event, touch id, position. The casts drop
    // fractions, so 10.5 is written as 10.
    void record(const char* what, eng::Touch* touch) {
        const eng::Vec2 at = touch->getLocation();
        m_heard.push_back(frame() + " " + what + " " + std::to_string(touch->getID()) + " " +
                          std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y)));
    }

    // A reference to the test's vector, which must outlive the game; run() destroys the runner
    // before it returns, while the vector is still there.
    std::vector<std::string>& m_heard;
    int m_slowFrame;
    bool m_buildsThen;
};

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_folder = std::filesystem::temp_directory_path() / ("pony-runner-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // The temporary stream closes at the end of its statement, so the whole text is on disk before
    // the path is handed to a runner.
    std::string write(const std::string& name, const std::string& text) const {
        std::string path = (m_folder / name).string();
        std::ofstream(path) << text;
        return path;
    }

    // Overwrites the headless flag and data folder whatever the test had set. The folder is the
    // same for every run of a test and is not emptied here between them. Lines are appended to
    // `heard`, so a test that reuses the vector has to clear it first.
    int run(desktop::RunnerOptions options, std::vector<std::string>& heard, int slowFrame = -1,
            bool buildsThen = false) {
        options.headless = true;
        options.dataDir = (m_folder / "data").string();
        desktop::Runner runner(std::move(options), std::make_unique<RecordingGame>(heard, slowFrame, buildsThen));
        return runner.run();
    }

    std::filesystem::path m_folder;
};

TEST_F(RunnerTest, AScriptPlaysItsInputOnTheVirtualClockAndEndsWithStatusZero) {
    desktop::RunnerOptions options;
    options.scriptPath = write("play.txt",
                               "# one of everything\n"
                               "wait 0.5\n"
                               "tap 512 384\n"
                               "press 10 20\nmove 30 40\nrelease 50 60\n"
                               "back\n"
                               "shot " +
                                   (m_folder / "frame.png").string() + "\n");
    std::vector<std::string> heard;
    EXPECT_EQ(run(options, heard), desktop::Runner::kExitOk);
    // Frame 1 starts the scene; the wait runs 30 frames; each input is dispatched at the start of the next frame.
    EXPECT_EQ(heard, (std::vector<std::string>{"31 began 0 512,384", "32 ended 0 512,384", "33 began 0 10,20",
                                               "34 moved 0 30,40", "35 ended 0 50,60", "36 key 6"}));
    EXPECT_TRUE(std::filesystem::exists(m_folder / "frame.png"));
    // SetUp makes only the parent folder, so the data folder can exist only if the run made it.
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "data"));
}

TEST_F(RunnerTest, QuitEndsTheScriptThereAndABadScriptNeverStarts) {
    desktop::RunnerOptions quitting;
    quitting.scriptPath = write("quit.txt", "tap 1 1\nquit\ntap 2 2\n");
    std::vector<std::string> heard;
    EXPECT_EQ(run(quitting, heard), desktop::Runner::kExitOk);
    // One tap is two lines, began and ended; had the tap after `quit` been played there would be
    // four.
    EXPECT_EQ(heard.size(), 2u);

    desktop::RunnerOptions bad;
    bad.scriptPath = write("bad.txt", "tap 1 1\nwiggle\n");
    heard.clear();
    EXPECT_EQ(run(bad, heard), desktop::Runner::kExitFailed);
    // The first line of the bad script is a valid tap, so an empty record shows that the script is
    // checked whole before any of it plays.
    EXPECT_TRUE(heard.empty());

    desktop::RunnerOptions unwritable;
    // The command is well formed and names a .png; it is the folder that does not exist.
    unwritable.scriptPath = write("shot.txt", "shot /nonexistent/folder/frame.png\n");
    EXPECT_EQ(run(unwritable, heard), desktop::Runner::kExitFailed);
}

TEST_F(RunnerTest, TheMonkeyReplaysItsSeedExactly) {
    const auto play = [this](unsigned seed) {
        desktop::RunnerOptions options;
        options.monkeyEvents = 300;
        options.seed = seed;
        std::vector<std::string> heard;
        EXPECT_EQ(run(options, heard), desktop::Runner::kExitOk);
        return heard;
    };
    const auto first = play(11);
    // More than two lines for each of the 300 events on average. The bound also keeps two empty
    // records from counting as a faithful replay.
    EXPECT_GT(first.size(), 600u);
    EXPECT_EQ(play(11), first);
    // Another seed has to give another record, or the equality above could hold with the seed
    // ignored.
    EXPECT_NE(play(12), first);
}

TEST_F(RunnerTest, TheMonkeyStopsWithStatusThreeOnAFrameOverTwoSeconds) {
    desktop::RunnerOptions options;
    options.monkeyEvents = 1000;
    options.seed = 1;
    std::vector<std::string> heard;
    // The stall comes at frame 40, long before 1000 events can have been played, so the status
    // comes from the slow frame and not from a finished run.
    EXPECT_EQ(run(options, heard, 40), desktop::Runner::kExitSlowFrame);
}

TEST_F(RunnerTest, ASlowSceneBuildFailsTheMonkeyExceptUnderTheSanitizers) {
    desktop::RunnerOptions options;
    options.monkeyEvents = 50;
    options.seed = 1;
    std::vector<std::string> heard;
    // The same stall at the same frame, but with a scene change in it; kSlowSceneBuildFails
    // decides which status is right for this build.
    EXPECT_EQ(run(options, heard, 40, true),
              desktop::Runner::kSlowSceneBuildFails ? desktop::Runner::kExitSlowFrame : desktop::Runner::kExitOk);
}

}  // namespace
