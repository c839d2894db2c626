#pragma once

#include "engine/core/BezierConfig.h"
#include "engine/core/MoveBy.h"

namespace eng {

// Follows a cubic curve whose points are offsets from the start position. Like MoveBy, each step adds its change to
// the current position, so positions set by the game meanwhile are kept.
class BezierBy : public MoveBy {
public:
    static BezierBy* create(float duration, const BezierConfig& config);

    bool init(float duration, const BezierConfig& config);

protected:
    Vec2 positionAt(float t) const override;
    void setConfig(const BezierConfig& config) { m_config = config; }

private:
    BezierConfig m_config;
};

}  // namespace eng
