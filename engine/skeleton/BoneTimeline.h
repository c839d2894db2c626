#pragma once

#include <vector>

#include "engine/skeleton/CurveTimeline.h"

namespace eng {

// Rotation, translation, scale or shear of one bone, keyed relative to its setup pose: rotation and shear keys
// (degrees counter-clockwise) and translation keys (points) are added to it, scale keys multiply it.
// Rotation takes the shorter way between two keys.
class BoneTimeline final : public CurveTimeline {
public:
    BoneTimeline(Property property, int boneIndex);

    // `y` is ignored for rotation.
    void addKey(float time, float x, float y, const Curve& curve);

    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    uint64_t getPropertyId() const override { return propertyId(m_property, m_boneIndex); }

private:
    Property m_property;
    int m_boneIndex;
    std::vector<float> m_values;  // x, y per key
};

}  // namespace eng
