/*
 * Runs per-frame updates and keyed timers for nodes, in the order they were added. Each frame goes
 * beginFrame(), update(), endFrame(): updates run first, then timers. Callbacks may schedule and
 * cancel freely, because cancelling only marks an entry dead and drops it from the lookup maps.
 * The vectors being walked shrink only in compact(), which endFrame() calls when something died.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/TimeEpsilon.h"

namespace eng {

struct Scheduler::Timer {
    Node* target = nullptr;
    std::string key;
    Callback callback;
    float interval = 0.0f;
    float delay = 0.0f;
    unsigned repeat = 0;
    unsigned fired = 0;
    float elapsed = 0.0f;
    uint64_t addedInFrame = 0;
    bool dead = false;
};

struct Scheduler::UpdateEntry {
    Node* target = nullptr;
    uint64_t addedInFrame = 0;
    bool dead = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

// ---- per-frame updates

void Scheduler::scheduleUpdate(Node* target) {
    if (target == nullptr || isUpdateScheduled(target)) return;
    m_updateIndex[target] = m_updates.size();
    // An entry added during a frame carries that frame's number and is skipped until the next one;
    // outside a frame it gets 0 and can run in the coming frame.
    m_updates.push_back({target, m_inFrame ? m_frame : 0, false});
}

void Scheduler::unscheduleUpdate(Node* target) {
    auto it = m_updateIndex.find(target);
    if (it == m_updateIndex.end()) return;
    // The entry stays in place, since erasing it would shift the positions held in m_updateIndex
    // and those of a running loop.
    m_updates[it->second].dead = true;
    m_updateIndex.erase(it);
    m_needsCompaction = true;
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return m_updateIndex.count(target) != 0;
}

// ---- timers

void Scheduler::schedule(Node* target, Callback callback, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    // An empty callback is refused before unschedule(), so a pending timer with that key survives.
    if (target == nullptr || !callback) return;
    unschedule(target, key);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(interval, 0.0f);
    timer->delay = std::max(delay, 0.0f);
    timer->repeat = repeat;
    timer->addedInFrame = m_inFrame ? m_frame : 0;
    m_timersByTarget[target].push_back(timer.get());
    m_timers.push_back(std::move(timer));
}

// The map entry goes at once, so the key is free again, but the Timer stays in m_timers until
// compaction because its callback may be running.
void Scheduler::killTimer(Timer& timer) {
    timer.dead = true;
    m_needsCompaction = true;
    auto it = m_timersByTarget.find(timer.target);
    if (it == m_timersByTarget.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), &timer), list.end());
    if (list.empty()) m_timersByTarget.erase(it);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    auto it = m_timersByTarget.find(target);
    if (it == m_timersByTarget.end()) return;
    for (Timer* timer : it->second) {
        if (timer->key == key) {
            killTimer(*timer);
            // Must leave here: killTimer() has changed the list being walked and may have erased
            // it. One match is enough, since schedule() keeps keys unique per node.
            return;
        }
    }
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    auto it = m_timersByTarget.find(target);
    if (it == m_timersByTarget.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](const Timer* t) { return t->key == key; });
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    unscheduleUpdate(target);
    auto it = m_timersByTarget.find(target);
    if (it == m_timersByTarget.end()) return;
    // Marked directly and not through killTimer(), which would edit this list during the loop.
    for (Timer* timer : it->second) timer->dead = true;
    m_timersByTarget.erase(it);
    m_needsCompaction = true;
}

void Scheduler::unscheduleAll() {
    for (auto& timer : m_timers) timer->dead = true;
    for (auto& entry : m_updates) entry.dead = true;
    m_timersByTarget.clear();
    m_updateIndex.clear();
    m_needsCompaction = true;
    // During update() the loops still index these vectors, so the purge is left to endFrame().
    if (!m_iterating) compact();
}

size_t Scheduler::getTimerCount() const {
    size_t count = 0;
    // Counts the map and not m_timers, which may still hold dead timers.
    for (const auto& [target, list] : m_timersByTarget) count += list.size();
    return count;
}

// ---- the frame

void Scheduler::beginFrame() {
    ++m_frame;
    m_inFrame = true;
}

void Scheduler::update(float dt) {
    m_iterating = true;
    runUpdates(dt);
    runTimers(dt);
    m_iterating = false;
}

void Scheduler::endFrame() {
    m_inFrame = false;
    if (m_needsCompaction) compact();
}

void Scheduler::runUpdates(float dt) {
    const size_t count = m_updates.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because an update() that schedules another node can reallocate m_updates.
        const UpdateEntry entry = m_updates[i];
        // Dead is tested first: the target of a dead entry may already be destroyed.
        if (entry.dead || entry.addedInFrame == m_frame || !entry.target->isRunning()) continue;
        // The update may remove its own node; this reference keeps it alive until the call
        // returns.
        RefPtr<Node> keepAlive(entry.target);
        entry.target->update(dt);
    }
}

void Scheduler::runTimers(float dt) {
    const size_t count = m_timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *m_timers[i];
        if (timer.dead || timer.addedInFrame == m_frame || !timer.target->isRunning()) continue;
        timer.elapsed += dt;
        RefPtr<Node> keepAlive(timer.target);
        // Catches up after a long frame: with an interval of 0.1 and 0.25 elapsed, the timer fires
        // twice and keeps 0.05. Each round checks again, as the callback may cancel the timer or
        // take the node out of the running scene.
        while (!timer.dead && timer.target->isRunning() && fire(timer, dt)) {
        }
    }
}

// Fires the timer once if it is due; true when it may be due again in this frame.
bool Scheduler::fire(Timer& timer, float dt) {
    const bool first = timer.fired == 0;
    // The delay replaces the interval for the first firing only: delay 1 and interval 0.5 fire at
    // 1, 1.5, 2 and so on.
    const float wait = first && timer.delay > 0.0f ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeEpsilon < wait) return false;
    // An interval of 0 means once a frame.
    const float since = wait > 0.0f ? wait : dt;
    timer.elapsed = wait > 0.0f ? std::max(timer.elapsed - wait, 0.0f) : 0.0f;
    ++timer.fired;
    // The first firing is not a repeat, so a repeat of 2 fires three times and 3 > 2 ends it.
    const bool last = timer.repeat != kRepeatForever && timer.fired > timer.repeat;
    // Killed before the callback, so inside it the key already reads as unscheduled and can be
    // used again.
    if (last) killTimer(timer);
    // The callback belongs to the timer object, which outlives this call even when the timer is cancelled.
    timer.callback(since);
    // A timer without a wait would be due again at once and loop for ever, so it reports false.
    return !last && wait > 0.0f;
}

void Scheduler::compact() {
    m_needsCompaction = false;
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const auto& t) { return t->dead; }),
                   m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const UpdateEntry& e) { return e.dead; }),
                    m_updates.end());
    // Removal shifts the survivors, so their positions are rebuilt; their relative order stays the
    // same.
    m_updateIndex.clear();
    for (size_t i = 0; i < m_updates.size(); ++i) m_updateIndex[m_updates[i].target] = i;
}

}  // namespace eng
