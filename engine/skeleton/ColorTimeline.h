#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/CurveTimeline.h"

namespace eng {

// The colour (0..1 per channel) of one slot; keys replace the slot's colour.
class ColorTimeline final : public CurveTimeline {
public:
    explicit ColorTimeline(int slotIndex) : m_slotIndex(slotIndex) {}

    void addKey(float time, const Color4F& color, const Curve& curve);

    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    uint64_t getPropertyId() const override { return propertyId(Property::Color, m_slotIndex); }

private:
    int m_slotIndex;
    std::vector<Color4F> m_colors;
};

}  // namespace eng
