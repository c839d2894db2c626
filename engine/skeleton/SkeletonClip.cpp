/*
 * Poses a skeleton by running all timelines at one shared time, and keeps a list of the properties
 * they drive so that a change of clip can reset just those the next clip leaves alone.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

SkeletonClip::SkeletonClip(std::string name, std::vector<std::unique_ptr<Timeline>> timelines,
                           std::vector<SkeletonEvent> events, float duration)
    : m_name(std::move(name)), m_timelines(std::move(timelines)), m_events(std::move(events)), m_duration(duration) {
    for (const auto& timeline : m_timelines) {
        m_propertyIds.push_back(timeline->getPropertyId());
    }
    // The binary search in drives needs this order.
    std::sort(m_propertyIds.begin(), m_propertyIds.end());
}

float SkeletonClip::poseTime(float trackTime, bool loop) const {
    // Also keeps a zero duration away from fmod, which would return NaN.
    if (m_duration <= 0) {
        return 0;
    }
    // With a duration of 2, track time 5 gives 1 when looping and 2 otherwise; exactly 2 wraps to
    // 0.
    if (loop) {
        return std::fmod(trackTime, m_duration);
    }
    return std::min(trackTime, m_duration);
}

void SkeletonClip::apply(Skeleton& skeleton, float trackTime, bool loop) const {
    const float time = poseTime(trackTime, loop);
    for (const auto& timeline : m_timelines) {
        timeline->apply(skeleton, time);
    }
}

bool SkeletonClip::drives(uint64_t propertyId) const {
    return std::binary_search(m_propertyIds.begin(), m_propertyIds.end(), propertyId);
}

void SkeletonClip::setUndrivenToSetupPose(const SkeletonClip& next, Skeleton& skeleton) const {
    for (const auto& timeline : m_timelines) {
        if (!next.drives(timeline->getPropertyId())) {
            timeline->setToSetupPose(skeleton);
        }
    }
}

}  // namespace eng
