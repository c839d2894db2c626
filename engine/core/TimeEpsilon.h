#pragma once

namespace eng {

// Seconds. A deadline missed by less than this counts as reached: float sums of 60 frames of 1/60 s fall a hair
// short of one second, and a one-second step must still end in the sixtieth frame.
inline constexpr float kTimeEpsilon = 1.0e-4f;

}  // namespace eng
