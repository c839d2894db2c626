#pragma once

#include <cstdint>

#include "engine/core/ActionInterval.h"

namespace eng {

// Fades to an opacity 0..255, ending exactly on it.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t m_start = 255;
    uint8_t m_end = 255;
};

}  // namespace eng
