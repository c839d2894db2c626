/*
 * Checks the mini-game clock: how seconds become text, and which one-second tick reports the
 * timeout.
 */
#include "game/app/MiniGameCountdown.h"

#include <gtest/gtest.h>

namespace {

TEST(MiniGameCountdown, ClockText) {
    // Fractions are cut, not rounded, so 59.9 gives 00:59.
    const std::pair<float, const char*> cases[] = {
        {120, "02:00"}, {119, "01:59"},   {61, "01:01"},  {60, "01:00"}, {59, "00:59"},
        {0, "00:00"},   {59.9f, "00:59"}, {600, "10:00"}, {-1, "00:-1"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(countdownText(seconds), text) << seconds;
    }
}

TEST(MiniGameCountdown, OnlyATickThatLandsOnZeroTimesOut) {
    // The timeout belongs to the step from 1 to 0; a step from 0 to -1 is past it.
    EXPECT_EQ(countdownTick(120).secondsLeft, 119);
    EXPECT_FALSE(countdownTick(120).timedOut);
    EXPECT_TRUE(countdownTick(1).timedOut);
    EXPECT_EQ(countdownTick(1).secondsLeft, 0);
    // Started at 0 (the runners' hidden clock) the count goes below zero for ever.
    float left = 0;
    for (int i = 0; i < 200; ++i) {
        const CountdownTick tick = countdownTick(left);
        EXPECT_FALSE(tick.timedOut);
        left = tick.secondsLeft;
    }
    EXPECT_EQ(left, -200);
}

}  // namespace
