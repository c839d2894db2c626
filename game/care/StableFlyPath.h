#pragma once

#include <cstdint>
#include <functional>

#include "game/care/StableCleanSteps.h"

// A stable fly's flight, drawn once when the scene is built: it waits, then shuttles for ever between a point off
// the right edge and a point near the left edge, each leg at its own speed. Points in the scene layer's space
// (design points), times in seconds.
struct StableFlyPath {
    StablePoint start;               // off the left edge, 250..757 high
    float startDelaySeconds = 0.0f;  // 3, 6, 9, 12, 15 for flies 1..5
    StablePoint outward;             // off the right edge, 330..750 high
    float outwardSeconds = 0.0f;     // 5..10
    StablePoint back;                // near the left edge, 330..750 high
    float backSeconds = 0.0f;        // 7 + 2 (j - 1) .. that + 5
};

// Fly j (1..5). `draw` gives a fresh uniform 32-bit number on each call (six calls); `shift` is i5Width, the
// distance beyond the design edges where the wide-screen layer still shows.
StableFlyPath stableFlyPath(int j, const std::function<uint32_t()>& draw, float shift);
