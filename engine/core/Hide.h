#pragma once

#include "engine/core/ActionInstant.h"

namespace eng {

// Makes the node invisible.
class Hide final : public ActionInstant {
public:
    static Hide* create();

    void update(float t) override;
};

}  // namespace eng
