/*
 * Passes the action's current target to the stored function; with no function or no target, update
 * does nothing.
 */
#include "engine/core/CallFuncN.h"

#include <utility>

namespace eng {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return eng::create<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    m_function = std::move(function);
    return true;
}

void CallFuncN::update(float) {
    if (m_function && m_target != nullptr) m_function(m_target);
}

}  // namespace eng
