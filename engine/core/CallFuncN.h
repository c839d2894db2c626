#pragma once

#include <functional>

#include "engine/core/ActionInstant.h"

namespace eng {

// Calls a function with the node the action runs on.
class CallFuncN final : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);

    bool init(std::function<void(Node*)> function);

    void update(float t) override;

private:
    std::function<void(Node*)> m_function;
};

}  // namespace eng
