/*
 * Swaps the skeleton's whole slot order for the list of the latest key reached, with no blending.
 */
#include "engine/skeleton/DrawOrderTimeline.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace eng {

void DrawOrderTimeline::addKey(float time, std::vector<int> order) {
    m_times.push_back(time);
    m_orders.push_back(std::move(order));
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float time) const {
    // Needs ascending key times. With keys at 0.5 and 1, time 1 gives key 1 and time 0.2 gives -1.
    const auto key = std::upper_bound(m_times.begin(), m_times.end(), time) - m_times.begin() - 1;
    if (key < 0 || m_orders[size_t(key)].empty()) {
        setToSetupPose(skeleton);
        return;
    }
    skeleton.setDrawOrder(m_orders[size_t(key)]);
}

void DrawOrderTimeline::setToSetupPose(Skeleton& skeleton) const {
    skeleton.resetDrawOrder();
}

}  // namespace eng
