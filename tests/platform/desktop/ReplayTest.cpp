// The game itself, run by the desktop runner in its own process: one seed, from fresh data folders, replays the same
// log line for line and draws the same screenshots byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kSlowFrameExit = 3;

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log without what measures the machine instead of the game: the wall-clock time of the slowest frame, and
// slow frames (and their count) that the sanitizers may cause in one run and not the other.
std::vector<std::string> gameLines(const std::string& log) {
    static const std::regex slowest("slowest [0-9.]+ s");
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("frame ", 0) == 0 && line.find(" took ") != std::string::npos) {
            continue;
        }
        if (line.rfind("monkey: ", 0) == 0 && line.find(" scene builds took longer ") != std::string::npos) {
            continue;
        }
        lines.push_back(std::regex_replace(line, slowest, "slowest - s"));
    }
    return lines;
}

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("pony-replay-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // One run of the game with a data folder made fresh at the same path each time; its exit status and its log.
    std::pair<int, std::string> play(std::vector<std::string> arguments) {
        const fs::path data = m_folder / "data";
        const fs::path log = m_folder / "run.log";
        fs::remove_all(data);
        arguments.insert(arguments.begin(), {PONY_CARE_RUNNER, "--headless", "--data-dir", data.string()});
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            return {-1, {}};
        }
        int status = 0;
        waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readWhole(log)};
    }

    fs::path m_folder;
};

// With every house open the monkey reaches the shuffles of the puzzles and the decoration drawn from the system
// random source, as well as the home screen's calendar.
TEST_F(ReplayTest, TheMonkeyReplaysItsSeedLineForLine) {
    const std::vector<std::string> monkey{"--seed", "3", "--all-open", "--monkey", "300"};
    const auto [firstStatus, first] = play(monkey);
    const auto [secondStatus, second] = play(monkey);
    if (firstStatus == kSlowFrameExit || secondStatus == kSlowFrameExit) {
        GTEST_SKIP() << "the machine was too slow for a frame; the runs stopped at different moments";
    }
    ASSERT_EQ(firstStatus, 0) << first;
    ASSERT_EQ(secondStatus, 0) << second;
    const auto lines = gameLines(first);
    EXPECT_EQ(gameLines(second), lines);
    EXPECT_GT(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("scene -> ", 0) == 0; }),
              4);
}

TEST_F(ReplayTest, AScriptDrawsTheSameScreenshotsOnOneSeed) {
    const auto shots = [this](const std::string& name) {
        const fs::path script = m_folder / (name + ".txt");
        std::ofstream(script) << "wait 6.5\nshot " << (m_folder / (name + ".png")).string() << "\n";
        const auto [status, log] = play({"--seed", "9", "--script", script.string()});
        EXPECT_EQ(status, 0) << log;
        return readWhole(m_folder / (name + ".png"));
    };
    // The home screen's castle flickers between two tints of the system random source, under the calendar's popup.
    const std::string first = shots("first");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(shots("second") == first) << "the screenshots of one seed differ";
}

}  // namespace
