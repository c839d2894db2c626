#pragma once

#include <functional>
#include <vector>

// The jigsaw's shuffles: the C library generator reseeded with a time in seconds at every shuffle, so two shuffles
// started in the same second come out alike, then one forward pass of swaps.

// The index function of the pass: eng::libcRandom() mod r; the draw itself for r = 0 and 0 for r = -1.
int myrandom(int r);

// The forward pass over `list`: each position i but the last is swapped with the entry j places further on, where
// j = indexOf(number of entries from i to the end); no swap when j is 0. A j that would leave the list is taken
// as no swap.
void shuffleForward(std::vector<int>& list, const std::function<int(int)>& indexOf);

// 1..count in random order: eng::seedLibcRandom(seedSeconds), then the forward pass with myrandom. Empty for count < 1.
std::vector<int> jigsawShuffle(int count, unsigned seedSeconds);
