/*
 * Fills a list with 1..count and shuffles it front to back on a generator that is reseeded at each
 * call.
 */
#include "game/puzzles/MemoryShuffle.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"

int myrandom1(int n) {
    const int draw = eng::libcRandom();
    return n == 0 ? draw : draw % n;
}

std::vector<int> memoryShuffle(int count, unsigned seed) {
    std::vector<int> list(static_cast<size_t>(std::max(count, 0)));
    std::iota(list.begin(), list.end(), 1);
    eng::seedLibcRandom(seed);
    // Comparing i + 1 with the size, not i with size - 1, keeps an empty list from wrapping round.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const int j = myrandom1(static_cast<int>(list.size() - i));
        if (j != 0) {
            std::swap(list[i], list[i + static_cast<size_t>(j)]);
        }
    }
    return list;
}
