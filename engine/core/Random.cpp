/*
 * Three separate generators behind free functions: a shared Mersenne twister for game logic, the C
 * library's rand(), and a system source. The first two can be reseeded in place, while seeding the
 * system source swaps in a new twister that systemRandom() prefers from then on.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace eng {

namespace {

// Empty until seedSystemRandom() fills it; systemRandom() reads empty as "use the device".
std::unique_ptr<std::mt19937>& seededSystemSource() {
    static std::unique_ptr<std::mt19937> s_source;
    return s_source;
}

}  // namespace

std::mt19937& randomEngine() {
    static std::mt19937 s_engine{std::random_device{}()};
    return s_engine;
}

void seedRandom(unsigned seed) {
    randomEngine().seed(seed);
}

int random(int low, int high) {
    // Bounds may come in either order: random(6, 1) draws from 1..6.
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(randomEngine());
}

float random(float low, float high) {
    if (low > high) std::swap(low, high);
    // An empty range returns its bound without drawing, so the shared engine's sequence does not
    // advance.
    if (low == high) return low;
    return std::uniform_real_distribution<float>(low, high)(randomEngine());
}

float rand_0_1() {
    return random(0.0f, 1.0f);
}

int libcRandom() {
    return std::rand();
}

void seedLibcRandom(unsigned seed) {
    std::srand(seed);
}

unsigned systemRandom() {
    if (const auto& seeded = seededSystemSource()) {
        return static_cast<unsigned>((*seeded)());
    }
    static std::random_device s_system;
    return s_system();
}

void seedSystemRandom(unsigned seed) {
    seededSystemSource() = std::make_unique<std::mt19937>(seed);
}

}  // namespace eng
