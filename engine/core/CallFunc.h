/*
 * Holds one std::function and invokes it from update, whatever progress value that step is given.
 */
#pragma once

#include <functional>

#include "engine/core/ActionInstant.h"

namespace eng {

// Calls a function.
class CallFunc final : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    bool init(std::function<void()> function);

    void update(float t) override;

private:
    std::function<void()> m_function;
};

}  // namespace eng
