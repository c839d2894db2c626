#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace eng {

// Which attachment one slot shows; each key holds until the next.
class AttachmentTimeline final : public Timeline {
public:
    explicit AttachmentTimeline(int slotIndex) : m_slotIndex(slotIndex) {}

    // An empty name takes the attachment off.
    void addKey(float time, const std::string& attachmentName);

    void apply(Skeleton& skeleton, float time) const override;
    void setToSetupPose(Skeleton& skeleton) const override;
    uint64_t getPropertyId() const override { return propertyId(Property::Attachment, m_slotIndex); }
    float getDuration() const override { return m_times.empty() ? 0 : m_times.back(); }

private:
    int m_slotIndex;
    std::vector<float> m_times;
    std::vector<std::string> m_names;
};

}  // namespace eng
