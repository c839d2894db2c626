#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

// A few threads that run posted jobs in the order they were posted, for work that must not stall the game thread
// (decoding pictures). Jobs touch nothing of the scene graph or GL; they hand results back through what they capture
// (a promise). Destroying the pool runs the jobs still queued, then joins the threads.
class WorkerPool final {
public:
    // At least one thread. `atThreadExit` runs on each thread as it ends, for libraries that keep per-thread state
    // the thread must free itself.
    explicit WorkerPool(unsigned threadCount, std::function<void()> atThreadExit = {});
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> job);
    size_t getThreadCount() const { return m_threads.size(); }

    // Half the machine's cores, at least one and at most four: the game thread and the GL driver keep the rest.
    static unsigned defaultThreadCount();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::function<void()> m_atThreadExit;
    std::vector<std::thread> m_threads;
};

}  // namespace eng
