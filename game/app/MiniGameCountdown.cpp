/*
 * Takes one tick off a countdown and formats what is left; neither function keeps state, so the
 * caller holds the seconds.
 */
#include "game/app/MiniGameCountdown.h"

#include <cstdio>

CountdownTick countdownTick(float secondsLeft) {
    const float left = secondsLeft - kCountdownTickSeconds;
    return {left, left == 0.0f};
}

std::string countdownText(float secondsLeft) {
    const int minutes = static_cast<int>(secondsLeft / 60.0f);
    // At 65.9 seconds minutes is 1 and seconds is 5, giving 01:05.
    const int seconds = static_cast<int>(secondsLeft) % 60;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}
