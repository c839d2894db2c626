#include "engine/core/Random.h"

#include <utility>

namespace eng {

std::mt19937& randomEngine() {
    static std::mt19937 s_engine{std::random_device{}()};
    return s_engine;
}

void seedRandom(unsigned seed) { randomEngine().seed(seed); }

int random(int low, int high) {
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(randomEngine());
}

float random(float low, float high) {
    if (low > high) std::swap(low, high);
    if (low == high) return low;
    return std::uniform_real_distribution<float>(low, high)(randomEngine());
}

float rand_0_1() { return random(0.0f, 1.0f); }

}  // namespace eng
