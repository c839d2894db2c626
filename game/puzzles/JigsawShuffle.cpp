/*
 * Builds the numbers in order, reseeds the generator, then lets each position trade places with
 * itself or a later one, so the result holds every number once whatever the index function
 * returns.
 */
#include "game/puzzles/JigsawShuffle.h"

#include <cstdlib>
#include <numeric>
#include <utility>

#include "engine/core/Random.h"

int myrandom(int r) {
    if (r == 0) {
        return eng::libcRandom();
    }
    if (r == -1) {
        return 0;
    }
    return eng::libcRandom() % r;
}

void shuffleForward(std::vector<int>& list, const std::function<int(int)>& indexOf) {
    const int size = static_cast<int>(list.size());
    for (int i = 0; i + 1 < size; ++i) {
        // For 16 entries and i = 14, r is 2 and j is 0 or 1.
        const int j = indexOf(size - i);
        if (j > 0 && i + j < size) {
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(i + j)]);
        }
    }
}

std::vector<int> jigsawShuffle(int count, unsigned seedSeconds) {
    if (count < 1) {
        return {};
    }
    std::vector<int> list(static_cast<size_t>(count));
    std::iota(list.begin(), list.end(), 1);
    eng::seedLibcRandom(seedSeconds);
    shuffleForward(list, myrandom);
    return list;
}
