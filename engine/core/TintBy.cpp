/*
 * Turns a relative shift into an absolute end colour at each start, then leaves the blending to
 * TintTo.
 */
#include "engine/core/TintBy.h"

#include <algorithm>

namespace eng {

namespace {

uint8_t shifted(uint8_t value, int16_t delta) {
    // The sum is an int, so 200 + 100 gives 300 and is clamped to 255 instead of wrapping.
    return static_cast<uint8_t>(std::clamp(value + delta, 0, 255));
}

}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return eng::create<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    m_deltaRed = deltaRed;
    m_deltaGreen = deltaGreen;
    m_deltaBlue = deltaBlue;
    // White only fills the slot until startWithTarget sets the end.
    return TintTo::init(duration, Color3B::WHITE);
}

void TintBy::startWithTarget(Node* target) {
    // Must come first: it captures the colour that getStart returns.
    TintTo::startWithTarget(target);
    const Color3B& from = getStart();
    setEnd({shifted(from.r, m_deltaRed), shifted(from.g, m_deltaGreen), shifted(from.b, m_deltaBlue)});
}

}  // namespace eng
