/*
 * Checks pitchShift, which resamples interleaved 16-bit frames; its arguments are samples, frame
 * count, channel count and pitch.
 */
#include "engine/audio/sdl_mixer/PitchShift.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(PitchShiftTest, DoublePitchKeepsEveryOtherFrameOfEachChannel) {
    const int16_t stereo[] = {0, 100, 10, 110, 20, 120, 30, 130};
    const std::vector<int16_t> out = pitchShift(stereo, 4, 2, 2.0f);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 100, 20, 120}));
}

TEST(PitchShiftTest, HalfPitchInterpolatesBetweenFramesAndHoldsTheLast) {
    const int16_t mono[] = {0, 100, -100};
    // Output frames read at 0, 0.5, 1, 1.5, 2 and 2.5. Halfway between 100 and -100 is 0, and 2.5
    // has no next frame, so it repeats -100.
    const std::vector<int16_t> out = pitchShift(mono, 3, 1, 0.5f);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 50, 100, 0, -100, -100}));
}

TEST(PitchShiftTest, EmptyInputGivesEmptyOutput) {
    EXPECT_TRUE(pitchShift(nullptr, 0, 2, 1.5f).empty());
}

}  // namespace
}  // namespace eng
