#pragma once

#include "engine/platform/LocalDate.h"

namespace eng {

// A run that a seed replays exactly: seeds every random source (the shared generator, the C library's and the
// system source), and sets the calendar to local noon of `startDate` moving with the director's game time, so the
// dates and time seeds the game reads come out the same at any speed. Tests, benchmarks and the runner's --seed.
void startSeededReplay(unsigned seed, LocalDate startDate);

}  // namespace eng
