/*
 * Threads sleep on m_wake until the shared queue has a job or the pool is stopping; m_mutex guards
 * both the queue and the flag.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>
#include <utility>

namespace eng {

WorkerPool::WorkerPool(unsigned threadCount, std::function<void()> atThreadExit)
    : m_atThreadExit(std::move(atThreadExit)) {
    const unsigned count = std::max(threadCount, 1u);
    m_threads.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        m_threads.emplace_back([this] { run(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        // Set under the lock, so a thread about to sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void WorkerPool::post(std::function<void()> job) {
    if (!job) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

unsigned WorkerPool::defaultThreadCount() {
    // hardware_concurrency may return 0, which becomes 1; 6 gives 3 and 16 gives 4.
    return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
}

void WorkerPool::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // An empty queue here means the pool is stopping, so queued jobs are run first.
            if (m_jobs.empty()) {
                break;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs outside the lock, so other threads can take jobs meanwhile.
        job();
    }
    if (m_atThreadExit) {
        m_atThreadExit();
    }
}

}  // namespace eng
