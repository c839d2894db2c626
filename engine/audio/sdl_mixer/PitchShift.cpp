/*
 * Builds the resampled copy by advancing `pitch` source frames per output frame and blending two
 * neighbouring frames.
 */
#include "engine/audio/sdl_mixer/PitchShift.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<int16_t> pitchShift(const int16_t* samples, size_t frameCount, int channels, float pitch) {
    // 100 frames at pitch 0.5 give 200; no frames give an empty result, and the loop never runs.
    const auto outFrames = static_cast<size_t>(std::floor(static_cast<double>(frameCount) / pitch));
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double source = static_cast<double>(frame) * pitch;
        // At pitch 0.5, output frame 3 reads position 1.5, halfway between frames 1 and 2; past
        // the last frame, that frame repeats.
        const size_t first = std::min(static_cast<size_t>(source), frameCount - 1);
        const size_t second = first + 1 < frameCount ? first + 1 : first;
        const double weight = source - static_cast<double>(first);
        for (int c = 0; c < channels; ++c) {
            const double a = samples[first * channels + c];
            const double b = samples[second * channels + c];
            out[frame * channels + c] = static_cast<int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

}  // namespace eng
