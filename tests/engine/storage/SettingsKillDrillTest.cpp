#include "engine/storage/Settings.h"

#include "tests/engine/storage/StoreGeneration.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

namespace eng {
namespace {

constexpr int KILLS = 200;
// Fixed, so that a kill that finds a broken store can be replayed.
constexpr unsigned SEED = 20240501;
constexpr int TIMED_FLUSHES = 5;
const test::StoreGeneration GENERATION(200);

// The child: opens the store and saves one generation after another until it is killed, telling the parent
// through `reportFd` of each flush that completed.
[[noreturn]] void writeUntilKilled(const std::string& folder, int reportFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Settings settings(folder);
    int generation = GENERATION.read(settings);
    if (generation <= 0) _exit(2);
    for (;;) {
        GENERATION.write(settings, ++generation);
        if (!settings.flush()) _exit(3);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

// The last generation the child reported as flushed, or `fallback` when it reported none.
int lastReported(int readFd, int fallback) {
    int generation = 0;
    int last = fallback;
    while (read(readFd, &generation, sizeof generation) == sizeof generation) last = generation;
    return last;
}

// A phone kills the game at any moment, flushes included. After each kill the store must open whole, holding the
// state of the last flush that completed or of the one that was under way.
TEST(SettingsKillDrillTest, AStoreKilledAtRandomMomentsAlwaysOpensWhole) {
    test::TestFolder folder;
    // The kills are spread over a few flushes of this disk, however fast it syncs, and the drill stays short.
    const auto started = std::chrono::steady_clock::now();
    {
        Settings first(folder.path());
        for (int g = 1; g <= 1 + TIMED_FLUSHES; ++g) {
            GENERATION.write(first, g);
            ASSERT_TRUE(first.flush());
        }
    }
    const auto flushTime =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) /
        TIMED_FLUSHES;
    const int latest = static_cast<int>(std::clamp<long>(4 * flushTime.count(), 2000, 25000));
    std::mt19937 random(SEED);
    // Some kills land while the child is still opening the store, most in the middle of its flushes.
    std::uniform_int_distribution<int> early(0, 300);
    std::uniform_int_distribution<int> later(0, latest);

    int stored = 1 + TIMED_FLUSHES;
    int flushes = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            writeUntilKilled(folder.path(), report[1]);
        }
        close(report[1]);
        // A busy machine can take longer to start the child than a flush takes: most kills first wait for the
        // child's first completed flush, so that they land among its flushes however loaded the machine is.
        const bool killEarly = kill % 4 == 0;
        int firstFlushed = stored;
        if (!killEarly) {
            ASSERT_EQ(read(report[0], &firstFlushed, sizeof firstFlushed), static_cast<ssize_t>(sizeof firstFlushed))
                << "the child ended before its first flush";
        }
        const int delay = killEarly ? early(random) : later(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child gave up with exit code " << WEXITSTATUS(status);
        const int flushed = lastReported(report[0], firstFlushed);
        close(report[0]);

        const int found = GENERATION.read(Settings(folder.path()));
        ASSERT_TRUE(found == flushed || found == flushed + 1)
            << "kill " << kill << " after " << delay << " us: the last completed flush saved generation " << flushed
            << ", the store holds " << (found == -1 ? "a broken state" : "generation " + std::to_string(found));
        flushes += found - stored;
        stored = found;
    }
    std::printf("%d kills within %d us of a start, %d generations saved in between (a flush took %ld us)\n", KILLS,
                latest, flushes, static_cast<long>(flushTime.count()));
    EXPECT_GT(flushes, KILLS / 10) << "the kills came too early to catch flushes under way";
}

}  // namespace
}  // namespace eng
