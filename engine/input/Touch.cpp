/*
 * Tracks a touch's last two points and converts touches into a node's own space.
 */
#include "engine/input/Touch.h"

#include "engine/core/Node.h"

namespace eng {

// All three points start equal, so the first delta is zero.
Touch::Touch(int id, const Vec2& location) : m_id(id), m_location(location), m_previous(location), m_start(location) {}

void Touch::moveTo(const Vec2& location) {
    m_previous = m_location;
    m_location = location;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch != nullptr ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

}  // namespace eng
