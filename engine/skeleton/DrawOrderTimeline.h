#pragma once

#include <vector>

#include "engine/skeleton/Timeline.h"

namespace eng {

// The order in which slots draw; each key holds until the next.
class DrawOrderTimeline final : public Timeline {
public:
    // `order` lists slot indexes back to front; empty means the setup order.
    void addKey(float time, std::vector<int> order);

    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    uint64_t getPropertyId() const override { return propertyId(Property::DrawOrder, 0); }
    float getDuration() const override { return m_times.empty() ? 0 : m_times.back(); }

private:
    std::vector<float> m_times;
    std::vector<std::vector<int>> m_orders;
};

}  // namespace eng
