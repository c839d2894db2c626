#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonEvent.h"
#include "engine/skeleton/Timeline.h"

namespace eng {

class Skeleton;

// A named set of timelines; its duration (seconds) runs to its last key of any kind. Named apart from the frame
// animation eng::Animation of engine/ui: two classes of one name in one program share their inline members.
class SkeletonClip final {
public:
    SkeletonClip(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, std::vector<SkeletonEvent> events,
                 float duration);

    const std::string& getName() const { return m_name; }
    float getDuration() const { return m_duration; }
    const std::vector<std::unique_ptr<Timeline>>& getTimelines() const { return m_timelines; }
    // Event keys in time order.
    const std::vector<SkeletonEvent>& getEvents() const { return m_events; }

    // Where in the animation a track stands after `trackTime` seconds: wrapped when looping, else held at the end.
    float poseTime(float trackTime, bool loop) const;
    void apply(Skeleton& skeleton, float trackTime, bool loop) const;
    bool drives(uint64_t propertyId) const;
    // Returns to the setup pose whatever this animation drives and `next` does not, so a property keyed only by
    // the animation that was replaced does not stay frozen in its last pose.
    void setUndrivenToSetupPose(const SkeletonClip& next, Skeleton& skeleton) const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    std::vector<SkeletonEvent> m_events;
    float m_duration;
    std::vector<uint64_t> m_propertyIds;  // sorted
};

}  // namespace eng
