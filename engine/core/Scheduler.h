#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Node;

// A repeat count that never runs out; a game's -1 converts to it.
inline constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

// Per-frame updates and keyed timers of nodes, owned by the director. Each frame runs the per-frame updates in the
// order they were scheduled, then every timer that is due, in the order the timers were scheduled (a timer due
// several times fires that often). Whatever is scheduled during a frame first runs in the next frame.
// Only nodes that are running take part; time does not pass for the others.
// Deadlines are reached within kTimeEpsilon.
class Scheduler final {
public:
    using Callback = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // Fires after `delay` (or one interval when delay is 0), then every `interval` seconds `repeat` more times.
    // The callback gets the seconds since its last firing. Scheduling an existing key of the target replaces it.
    void schedule(Node* target, Callback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // The target's timers and its per-frame update.
    void unscheduleAllForTarget(Node* target);
    void unscheduleAll();

    // Called by the director at the start of each frame, so work added from now on waits for the next frame.
    void beginFrame();
    // The per-frame updates, then the due timers.
    void update(float dt);
    // Called by the director after the timers (also while paused).
    void endFrame();

    size_t getTimerCount() const;

private:
    struct Timer;
    struct UpdateEntry;

    void runUpdates(float dt);
    void runTimers(float dt);
    bool fire(Timer& timer, float dt);
    void compact();
    void killTimer(Timer& timer);

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::unordered_map<const Node*, std::vector<Timer*>> m_timersByTarget;
    std::vector<UpdateEntry> m_updates;
    std::unordered_map<const Node*, size_t> m_updateIndex;
    uint64_t m_frame = 1;
    bool m_inFrame = false;
    bool m_iterating = false;
    bool m_needsCompaction = false;
};

}  // namespace eng
