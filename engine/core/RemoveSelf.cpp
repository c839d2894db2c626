/*
 * A one-shot action that detaches its target; cleanup may stop this very action, so nothing
 * follows the removal call.
 */
#include "engine/core/RemoveSelf.h"

#include "engine/core/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return eng::create<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup) {
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float) {
    if (m_target != nullptr) m_target->removeFromParentAndCleanup(m_cleanup);
}

}  // namespace eng
