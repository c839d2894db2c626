#pragma once

#include <string>

// The mini-game countdown of the popup panel: one tick a second takes a second off; the clock shows "mm:ss".

inline constexpr float kCountdownTickSeconds = 1.0f;

struct CountdownTick {
    float secondsLeft = 0.0f;
    bool timedOut = false;
};

// A timeout only when a tick lands exactly on 0: a count started at 0 runs on below zero and never times out (the
// runners rely on it, with the clock hidden).
CountdownTick countdownTick(float secondsLeft);

// "%02d:%02d": whole minutes and the remaining whole seconds, each cut toward zero.
std::string countdownText(float secondsLeft);
