#pragma once

#include "engine/core/ActionInstant.h"

namespace eng {

// Makes the node visible.
class Show final : public ActionInstant {
public:
    static Show* create();

    void update(float t) override;
};

}  // namespace eng
