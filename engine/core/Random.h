#pragma once

#include <climits>
#include <random>

namespace eng {

// The game's three sources of randomness. Nothing else in the game draws from the system or the C library, so a
// seeded run replays exactly; on a device each starts from the system's entropy (the C library from its own state).

// The one shared Mersenne twister of the game; tests seed it to replay a run.
std::mt19937& randomEngine();
void seedRandom(unsigned seed);

// Uniform integer in [low, high], both included.
int random(int low, int high);
// Uniform real in [low, high).
float random(float low, float high);
// Uniform real in [0, 1).
float rand_0_1();

// The C library's generator, for the shuffles that reseed it from the calendar's clock: exactly the values of
// rand() and srand(), 0..RAND_MAX.
int libcRandom();
void seedLibcRandom(unsigned seed);

// The system random source, for decoration: the system's entropy until it is seeded, then a generator of its own.
unsigned systemRandom();
void seedSystemRandom(unsigned seed);

// The system random source as a generator for the standard distributions.
struct SystemRandom {
    using result_type = unsigned;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT_MAX; }
    result_type operator()() const { return systemRandom(); }
};

}  // namespace eng
