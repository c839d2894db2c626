#pragma once

#include "engine/core/ActionInstant.h"

namespace eng {

// Removes the node from its parent, by default stopping its actions and timers.
class RemoveSelf final : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);

    bool init(bool cleanup);

    void update(float t) override;

private:
    bool m_cleanup = true;
};

}  // namespace eng
