/*
 * Plays skeleton animations on numbered tracks, each with a current entry, a queue of later ones
 * and a list of clips replaced since the last pose. update() moves time, switches to queued
 * entries and gathers events; apply() then poses the skeleton from the resulting times. Events are
 * delivered at the end of update(), before that frame's apply(). Entry pointers handed out stay
 * valid only until the entry is replaced or its track or queue is cleared.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

const SkeletonClip* AnimationState::findAnimation(int trackIndex, const std::string& name) const {
    // Checked before track() is reached, where a cast of -1 to size_t would ask for an enormous
    // list.
    if (trackIndex < 0) {
        log("skeleton %s: track %d does not exist; '%s' not played", m_data->getName().c_str(), trackIndex,
            name.c_str());
        return nullptr;
    }
    const SkeletonClip* animation = m_data->findAnimation(name);
    if (animation == nullptr) {
        log("skeleton %s: no animation '%s'", m_data->getName().c_str(), name.c_str());
    }
    return animation;
}

// Grows the list as needed, with empty tracks in the gaps: index 3 on an empty list makes four.
// Growing can move the tracks, so a reference does not outlast the next call.
AnimationState::Track& AnimationState::track(int trackIndex) {
    if (size_t(trackIndex) >= m_tracks.size()) {
        m_tracks.resize(size_t(trackIndex) + 1);
    }
    return m_tracks[size_t(trackIndex)];
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonClip* animation = findAnimation(trackIndex, name);
    if (animation == nullptr) {
        return nullptr;
    }
    Track& t = track(trackIndex);
    if (t.current) {
        // Remembered until apply(), which has the old clip clean up after itself against the new
        // one. Several replacements between two poses all stay listed.
        t.replaced.push_back(&t.current->getAnimation());
    }
    t.queue.clear();
    t.current = std::make_unique<TrackEntry>(*animation, loop);
    return t.current.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    const SkeletonClip* animation = findAnimation(trackIndex, name);
    if (animation == nullptr) {
        return nullptr;
    }
    Track& t = track(trackIndex);
    auto entry = std::make_unique<TrackEntry>(*animation, loop);
    // On an idle track the delay is a plain wait before the start, and a negative one counts as
    // none.
    if (!t.current) {
        entry->m_delay = std::max(delay, 0.0f);
        t.current = std::move(entry);
        return t.current.get();
    }
    const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
    // A delay of zero or less means "when the previous entry ends". A looping entry of 2 seconds
    // at time 5 gives 2 * (1 + 2) = 6, the end of its present loop. A non-looping one already at
    // time 3 gives 3, so the switch comes at the next update.
    if (delay <= 0) {
        const float duration = last.getAnimation().getDuration();
        if (last.getLoop() && duration > 0) {
            delay = duration * (1 + std::floor(last.m_trackTime / duration));
        } else {
            delay = std::max(duration, last.m_trackTime);
        }
    }
    entry->m_delay = delay;
    t.queue.push_back(std::move(entry));
    return t.queue.back().get();
}

void AnimationState::clearTracks() {
    m_tracks.clear();
}

void AnimationState::clearTrack(int trackIndex) {
    if (trackIndex >= 0 && size_t(trackIndex) < m_tracks.size()) {
        // Emptied in place, so higher tracks keep their index. The replaced list goes too, so
        // apply() does no clean-up for this track.
        m_tracks[size_t(trackIndex)] = Track{};
    }
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || size_t(trackIndex) >= m_tracks.size()) {
        return nullptr;
    }
    return m_tracks[size_t(trackIndex)].current.get();
}

void AnimationState::update(float seconds) {
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        Track& t = m_tracks[i];
        if (!t.current) {
            continue;
        }
        float delta = seconds;
        TrackEntry& entry = *t.current;
        // Time left over from the wait is played: a delay of 0.3 and a step of 0.5 start the entry
        // 0.2 seconds in.
        if (entry.m_delay > 0) {
            entry.m_delay -= delta;
            if (entry.m_delay > 0) {
                continue;
            }
            delta = -entry.m_delay;
            entry.m_delay = 0;
        }
        advance(int(i), t, delta);
    }
    if (m_fired.empty()) {
        return;
    }
    // A listener may change the tracks, so it runs once the walk over them is over.
    const std::vector<FiredEvent> fired = std::move(m_fired);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_fired.clear();
    if (m_eventListener) {
        // Called through a copy, so a listener that sets another listener does not destroy the
        // function it is running in.
        const EventListener listener = m_eventListener;
        for (const FiredEvent& f : fired) {
            listener(f.trackIndex, *f.event);
        }
    }
}

void AnimationState::advance(int trackIndex, Track& t, float seconds) {
    float now = t.current->m_trackTime;
    float end = now + seconds;
    // Events keyed at 0 fire once, when an entry first plays.
    float from = t.current->m_started ? now : -1;
    // A queued delay is measured on the track time of the entry before it. From 0.9 with a step of
    // 0.5 and a delay of 1.0, the old entry gives its events up to 1.0 and the new one starts with
    // 0.4. A long step may pass through several entries.
    while (!t.queue.empty() && end >= t.queue.front()->m_delay) {
        // An entry queued for a time already passed starts now rather than part-way through.
        const float switchAt = std::max(t.queue.front()->m_delay, now);
        collectEvents(trackIndex, *t.current, from, switchAt);
        t.replaced.push_back(&t.current->getAnimation());
        t.current = std::move(t.queue.front());
        t.queue.pop_front();
        // A current entry with a delay counts as still waiting in update() and apply(), so the
        // used-up delay is removed.
        t.current->m_delay = 0;
        end -= switchAt;
        now = 0;
        from = -1;
    }
    collectEvents(trackIndex, *t.current, from, end);
    t.current->m_trackTime = end;
    t.current->m_started = true;
}

void AnimationState::collectEvents(int trackIndex, const TrackEntry& entry, float from, float to) {
    const SkeletonClip& animation = entry.getAnimation();
    const std::vector<SkeletonEvent>& keys = animation.getEvents();
    // The span excludes from and includes to, so an event on the border between two updates fires
    // once.
    if (keys.empty() || to <= from) {
        return;
    }
    const float duration = animation.getDuration();
    // A looping entry meets key k of loop n at track time n * duration + k; each such meeting fires once.
    const bool loops = entry.getLoop() && duration > 0;
    // A new entry's from of -1 would give loop -1, hence the clamp. With duration 2 and a key at
    // 0.5, the span 1.9 to 4.6 checks loops 0 to 2 and fires at 2.5 and 4.5.
    const int firstLoop = loops ? std::max(0, int(std::floor(from / duration))) : 0;
    const int lastLoop = loops ? int(std::floor(to / duration)) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const SkeletonEvent& key : keys) {
            const float at = float(loop) * duration + key.time;
            if (at > from && at <= to) {
                m_fired.push_back(FiredEvent{trackIndex, &key});
            }
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    for (Track& t : m_tracks) {
        if (!t.current) {
            continue;
        }
        // Runs before the current clip poses the skeleton, so that clip has the last word. Tracks
        // go in index order, so a higher one writes after a lower one.
        for (const SkeletonClip* old : t.replaced) {
            old->setUndrivenToSetupPose(t.current->getAnimation(), skeleton);
        }
        t.replaced.clear();
        if (t.current->m_delay > 0) {
            continue;
        }
        t.current->getAnimation().apply(skeleton, t.current->m_trackTime, t.current->getLoop());
    }
}

}  // namespace eng
