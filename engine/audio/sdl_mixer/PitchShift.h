#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Resamples interleaved 16-bit samples so that they play `pitch` times faster (and higher); linear interpolation
// is plenty for short effects. pitch > 0.
std::vector<int16_t> pitchShift(const int16_t* samples, size_t frameCount, int channels, float pitch);

}  // namespace eng
