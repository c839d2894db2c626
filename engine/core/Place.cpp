/*
 * A one-shot action: update() ignores the progress value and writes the stored position to the
 * target, doing nothing without one.
 */
#include "engine/core/Place.h"

#include "engine/core/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) {
    return eng::create<Place>(position);
}

bool Place::init(const Vec2& position) {
    m_position = position;
    return true;
}

void Place::update(float) {
    if (m_target != nullptr) m_target->setPosition(m_position);
}

}  // namespace eng
