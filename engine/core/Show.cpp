/*
 * Sets its target visible on update, ignoring the progress.
 */
#include "engine/core/Show.h"

#include "engine/core/Node.h"

namespace eng {

Show* Show::create() {
    return eng::create<Show>();
}

void Show::update(float) {
    if (m_target != nullptr) m_target->setVisible(true);
}

}  // namespace eng
