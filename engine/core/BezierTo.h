#pragma once

#include "engine/core/BezierBy.h"

namespace eng {

// Follows a cubic curve whose points are positions in the parent's space, ending exactly on its end point unless
// the game moved the node meanwhile.
class BezierTo final : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);

    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;

protected:
    Vec2 positionAt(float t) const override;

private:
    BezierConfig m_absolute;
};

}  // namespace eng
