#pragma once

#include "engine/core/ScaleTo.h"

namespace eng {

// Multiplies the scale by the given factors.
class ScaleBy final : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);

    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;

private:
    float m_factorX = 1.0f;
    float m_factorY = 1.0f;
};

}  // namespace eng
