#pragma once

#include <cstdint>

namespace eng {

class Skeleton;

// One animated property of a skeleton over time. Times in seconds from the animation's start.
class Timeline {
public:
    // What a timeline drives; with the bone or slot index it names the property.
    enum class Property : uint32_t { Rotate, Translate, Scale, Shear, Color, Attachment, DrawOrder };

    virtual ~Timeline() = default;

    // Poses the property for `time`; before the first key it takes its setup value.
    virtual void apply(Skeleton& skeleton, float time) const = 0;
    virtual void setToSetupPose(Skeleton& skeleton) const = 0;
    // Equal for two timelines that drive the same property of the same bone or slot.
    virtual uint64_t getPropertyId() const = 0;
    // Time of the last key.
    virtual float getDuration() const = 0;

protected:
    static uint64_t propertyId(Property property, int target) { return (uint64_t(property) << 32) | uint32_t(target); }
};

}  // namespace eng
