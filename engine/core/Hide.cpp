/*
 * Hides its target in update; a missing target is skipped.
 */
#include "engine/core/Hide.h"

#include "engine/core/Node.h"

namespace eng {

Hide* Hide::create() {
    return eng::create<Hide>();
}

void Hide::update(float) {
    if (m_target != nullptr) m_target->setVisible(false);
}

}  // namespace eng
