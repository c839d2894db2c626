/*
 * Runs the stored function from the action's update step; an empty function makes the action do
 * nothing.
 */
#include "engine/core/CallFunc.h"

#include <utility>

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return eng::create<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    m_function = std::move(function);
    return true;
}

void CallFunc::update(float) {
    if (m_function) m_function();
}

}  // namespace eng
