/*
 * Switches one slot's attachment by time, without blending: the latest key at or before the time
 * decides, and before the first key the setup attachment shows.
 */
#include "engine/skeleton/AttachmentTimeline.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace eng {

void AttachmentTimeline::addKey(float time, const std::string& attachmentName) {
    m_times.push_back(time);
    m_names.push_back(attachmentName);
}

void AttachmentTimeline::apply(Skeleton& skeleton, float time) const {
    // upper_bound finds the first later key, so a time exactly on a key already uses that key.
    const auto key = std::upper_bound(m_times.begin(), m_times.end(), time) - m_times.begin() - 1;
    if (key < 0) {
        setToSetupPose(skeleton);
        return;
    }
    skeleton.setAttachment(m_slotIndex, m_names[size_t(key)]);
}

void AttachmentTimeline::setToSetupPose(Skeleton& skeleton) const {
    skeleton.setAttachment(m_slotIndex, skeleton.getSlots()[size_t(m_slotIndex)].getData().attachmentName);
}

}  // namespace eng
