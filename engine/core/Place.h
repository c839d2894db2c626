#pragma once

#include "engine/core/ActionInstant.h"
#include "engine/core/Types.h"

namespace eng {

// Puts the node at a position in points.
class Place final : public ActionInstant {
public:
    static Place* create(const Vec2& position);

    bool init(const Vec2& position);

    void update(float t) override;

private:
    Vec2 m_position;
};

}  // namespace eng
