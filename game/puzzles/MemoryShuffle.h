#pragma once

#include <vector>

// The memory match's shuffle on the C library generator.

// The random index of the shuffle: eng::libcRandom() mod n; the draw itself for n = 0.
int myrandom1(int n);

// 1..count in random order: the generator is seeded with `seed`, then each position but the last is swapped with
// the entry myrandom1(entries from it to the end) places further on (no swap for 0). The same seed gives the same
// order. A count below 1 gives an empty list.
std::vector<int> memoryShuffle(int count, unsigned seed);
