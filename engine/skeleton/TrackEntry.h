#pragma once

#include "engine/skeleton/SkeletonClip.h"

namespace eng {

// One animation playing, or queued, on a track of an AnimationState. Valid until it leaves its track.
class TrackEntry final {
public:
    TrackEntry(const SkeletonClip& animation, bool loop) : m_animation(animation), m_loop(loop) {}

    const SkeletonClip& getAnimation() const { return m_animation; }
    bool getLoop() const { return m_loop; }
    // Seconds it has played.
    float getTrackTime() const { return m_trackTime; }
    // Seconds into the animation that its pose shows.
    float getAnimationTime() const { return m_animation.poseTime(m_trackTime, m_loop); }
    // Queued: seconds into the previous entry at which it starts. Current: seconds it still waits before playing.
    float getDelay() const { return m_delay; }
    // A single run has reached its end and holds its last pose.
    bool isComplete() const { return !m_loop && m_trackTime >= m_animation.getDuration(); }

private:
    friend class AnimationState;

    const SkeletonClip& m_animation;
    bool m_loop;
    float m_trackTime = 0;
    float m_delay = 0;
    bool m_started = false;
};

}  // namespace eng
