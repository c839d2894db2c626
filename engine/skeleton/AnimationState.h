#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

class Skeleton;

// Plays animations of one skeleton data on numbered tracks; higher tracks pose over lower ones. A track that
// runs out of animations keeps showing the last pose it was given; clearing a track leaves the pose as it is.
// When one animation follows another on a track, what only the old one animated goes back to the setup pose.
class AnimationState final {
public:
    using EventListener = std::function<void(int trackIndex, const SkeletonEvent& event)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Plays `name` now, dropping what the track played or had queued. Null, after a log line, for an unknown
    // animation or a negative track; the track is then unchanged.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues `name` after the track's last entry: `delay` seconds after that entry starts, or, for a delay of 0
    // or less, when it ends (for a looping entry, at the end of the loop it is in). On an empty track it plays
    // after `delay` seconds (at once for 0 or less). Null, after a log line, as for setAnimation.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    void clearTracks();
    void clearTrack(int trackIndex);
    // Null when the track plays nothing.
    TrackEntry* getCurrent(int trackIndex) const;

    // Advances every track by `seconds`, starting queued entries that are due and firing their events.
    void update(float seconds);
    void apply(Skeleton& skeleton);

    // Called during update for every event key that the played time passes.
    void setEventListener(EventListener listener) { m_eventListener = std::move(listener); }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
        std::vector<const SkeletonClip*> replaced;  // not yet returned to the setup pose
    };
    struct FiredEvent {
        int trackIndex;
        const SkeletonEvent* event;
    };

    const SkeletonClip* findAnimation(int trackIndex, const std::string& name) const;
    Track& track(int trackIndex);
    void advance(int trackIndex, Track& track, float seconds);
    void collectEvents(int trackIndex, const TrackEntry& entry, float from, float to);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<FiredEvent> m_fired;
    EventListener m_eventListener;
};

}  // namespace eng
