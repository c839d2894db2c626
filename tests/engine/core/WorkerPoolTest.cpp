/*
 * Checks that a worker pool runs its jobs on its own threads and completes the queued ones before
 * its destructor returns.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/WorkerPool.h"

namespace eng::test {
namespace {

TEST(WorkerPool, RunsEveryJobOffTheCallingThreadAndFinishesTheQueueWhenDestroyed) {
    constexpr int kJobs = 200;
    std::atomic<int> done{0};
    std::atomic<int> threadsEnded{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        // The callback runs once on each thread as it ends. The counters, mutex and set are
        // declared outside this block so that they outlive the jobs using them.
        WorkerPool pool(3, [&] { ++threadsEnded; });
        EXPECT_EQ(pool.getThreadCount(), 3u);
        for (int i = 0; i < kJobs; ++i) {
            pool.post([&] {
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                ++done;
            });
        }
        // An empty job must be harmless, and it adds nothing to done.
        pool.post({});
    }
    EXPECT_EQ(done.load(), kJobs);
    EXPECT_EQ(threadsEnded.load(), 3);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    // A quick thread may take several jobs, so fewer than three can show up.
    EXPECT_LE(threads.size(), 3u);
}

TEST(WorkerPool, HasAtLeastOneThread) {
    // A request for zero threads is raised to one, otherwise the wait below would never end.
    WorkerPool pool(0);
    EXPECT_EQ(pool.getThreadCount(), 1u);
    std::atomic<bool> ran{false};
    pool.post([&] { ran = true; });
    while (!ran) std::this_thread::yield();
}

}  // namespace
}  // namespace eng::test
