#pragma once

#include <cstdint>

#include "engine/core/TintTo.h"

namespace eng {

// Shifts each colour channel by an amount (-255..255); the result stays within 0..255.
class TintBy final : public TintTo {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;

private:
    int16_t m_deltaRed = 0;
    int16_t m_deltaGreen = 0;
    int16_t m_deltaBlue = 0;
};

}  // namespace eng
