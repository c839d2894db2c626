#pragma once

#include <random>

namespace eng {

// The one shared Mersenne twister of the game; tests seed it to replay a run.
std::mt19937& randomEngine();
void seedRandom(unsigned seed);

// Uniform integer in [low, high], both included.
int random(int low, int high);
// Uniform real in [low, high).
float random(float low, float high);
// Uniform real in [0, 1).
float rand_0_1();

}  // namespace eng
