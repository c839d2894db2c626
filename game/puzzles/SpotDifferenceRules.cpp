/*
 * Holds the fixed layout of each level and the small calculations the game scene needs: points,
 * storage keys, bar progress, rewards, found marks and the shuffle. Point lookups replace a bad
 * number with 1 instead of failing, while the key functions pass the level on unchanged. Apart
 * from the found marks, which live in their own object, the only state touched is the engine's
 * shared C-library generator, which the shuffle reseeds.
 */
#include "game/puzzles/SpotDifferenceRules.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Random.h"
#include "game/app/StoredKeys.h"

namespace {

// Level 1's points were fitted to its picture by the game's designer; the others keep clear of each level's
// decoration, which is drawn over them.
// clang-format off: one level a block, its ten points in two rows
const std::array<SpotLevel, kSpotLevelCount> kLevels{{
    {{{{293, 584},
       {194, 267},
       {237, 371},
       {387, 196},
       {419, 628},
       {132, 503},
       {85, 373},
       {84, 244},
       {426, 409},
       {134, 175}}},
     516.0f,
     28.0f,
     {{{"STD_Pony.png", {293, 325}, 2}}},
     1},
    {{{{140, 445},
       {393, 480},
       {351, 274},
       {269, 471},
       {83, 314},
       {351, 616},
       {246, 561},
       {361, 355},
       {107, 190},
       {74, 586}}},
     520.0f,
     28.0f,
     {{{"STD_Pony_2.png", {227, 270}, 3}}},
     1},
    {{{{299, 576},
       {129, 538},
       {416, 492},
       {100, 265},
       {398, 340},
       {173, 206},
       {215, 507},
       {352, 188},
       {432, 595},
       {394, 260}}},
     520.0f,
     28.0f,
     {{{"STD_3.png", {256, 334}, 3}}},
     1},
    {{{{199, 548},
       {425, 436},
       {176, 354},
       {67, 254},
       {172, 205},
       {417, 534},
       {92, 474},
       {283, 210},
       {66, 574},
       {359, 606}}},
     520.0f,
     28.0f,
     {{{"STD_4.png", {300, 344}, 3}}},
     1},
    {{{{361, 312},
       {261, 498},
       {340, 467},
       {110, 471},
       {435, 362},
       {357, 581},
       {406, 239},
       {104, 619},
       {420, 517},
       {293, 394}}},
     520.0f,
     28.0f,
     {{{"STD_Pony.png", {177, 266}, 2}}},
     1},
    {{{{170, 262},
       {226, 372},
       {104, 352},
       {218, 527},
       {316, 252},
       {423, 587},
       {289, 603},
       {123, 184},
       {381, 192},
       {320, 504}}},
     520.0f,
     28.0f,
     {{{"STD_6.png", {420, 383}, 2}}},
     1},
    {{{{74, 547},
       {281, 565},
       {73, 346},
       {189, 512},
       {273, 190},
       {413, 224},
       {107, 232},
       {421, 475},
       {444, 569},
       {137, 598}}},
     520.0f,
     28.0f,
     {{{"STD_Pony_7_1.png", {291, 343}, 1, 520.0f}, {"STD_Pony_7_2.png", {291, 343}, 2, 520.0f}}},
     2},
    {{{{374, 448},
       {126, 440},
       {230, 182},
       {292, 622},
       {192, 529},
       {126, 578},
       {388, 551},
       {178, 286},
       {90, 276},
       {190, 376}}},
     520.0f,
     28.0f,
     {{{"STD_Pony_8.png", {327, 293}, 2}}},
     1},
    {{{{120, 281},
       {254, 508},
       {303, 369},
       {256, 596},
       {221, 358},
       {73, 355},
       {411, 415},
       {426, 534},
       {167, 617},
       {175, 529}}},
     520.0f,
     28.0f,
     {{{"STD_9.png", {259, 234}, 2}}},
     1},
    {{{{437, 402},
       {389, 620},
       {215, 550},
       {69, 420},
       {82, 596},
       {104, 508},
       {411, 170},
       {213, 189},
       {131, 364},
       {64, 264}}},
     520.0f,
     28.0f,
     {{{"STD_10.png", {258, 323}, 2}}},
     1},
}};
// clang-format on

int clampedDifference(int difference) {
    // A bad number becomes 1, not the nearest end: 0 and 11 both give 1. This keeps the array
    // index within 0..9.
    return difference < 1 || difference > kSpotDifferenceCount ? 1 : difference;
}

}  // namespace

bool isSpotLevel(int level) {
    return level >= 1 && level <= kSpotLevelCount;
}

// The reference points into a constant table with static lifetime, so callers may keep it.
const SpotLevel& spotLevel(int level) {
    return kLevels[static_cast<size_t>(isSpotLevel(level) ? level - 1 : 0)];
}

SpotPoint spotLeftPoint(int level, int difference) {
    return spotLevel(level).differences[static_cast<size_t>(clampedDifference(difference) - 1)];
}

// Uses the level's own offset: difference 1 of level 1 is at x = 293 on the left and 293 + 516 =
// 809 on the right.
SpotPoint spotRightPoint(int level, int difference) {
    const SpotPoint left = spotLeftPoint(level, difference);
    return {left.x + spotLevel(level).rightOffset, left.y};
}

// The level is not clamped here, so a number past the last level gets a key of its own rather than
// sharing level 1's.
std::string spotOpenKey(int level) {
    return storedKey(kSpotTheDifferenceKey, level);
}

std::string spotStarKey(int level) {
    return storedKey(kSpotTheDifferenceStarKey, level);
}

// From 10 % in steps of 0.89, 96 steps reach 95.44 and the 97th reaches 96.33, the first value
// that counts as full.
bool isSpotBarFull(float percent) {
    return percent >= kSpotBarFullPercent;
}

// Nothing caps the sum, so the caller has to test for a full bar itself.
float nextSpotBarPercent(float percent) {
    return static_cast<float>(static_cast<double>(percent) + kSpotBarStepPercent);
}

// Exactly 60 already gives two stars. From the start value, 56 steps reach 59.84 and still earn
// three; the 57th reaches 60.73 and earns two.
int spotStarsForBar(float percent) {
    return percent >= kSpotTwoStarPercent ? 2 : 3;
}

// Shares the stars' threshold, so three stars go with 10 coins and two with 5; change both
// together.
int spotCoinsForBar(float percent) {
    return percent >= kSpotTwoStarPercent ? 5 : 10;
}

// A tap exactly on the bar's x counts as right and is mirrored leftwards. On level 1 a tap at x =
// 293 gives 813, 4 points beyond the right copy at 809, since the mirror ignores the level's
// offset.
SpotPoint spotMirrorPoint(const SpotPoint& tap, float barX) {
    return {barX > tap.x ? tap.x + kSpotMirrorOffset : tap.x - kSpotMirrorOffset, tap.y};
}

// The flag and the count change together, and only for a new, valid number, so the count equals
// the number of set flags. allFound relies on that, as it compares the count alone.
bool SpotFoundState::markFound(int difference) {
    if (difference < 1 || difference > kSpotDifferenceCount || isFound(difference)) {
        return false;
    }
    m_found[static_cast<size_t>(difference - 1)] = true;
    ++m_count;
    return true;
}

// The range test comes first and short-circuits, so a bad number never reaches the array.
bool SpotFoundState::isFound(int difference) const {
    return difference >= 1 && difference <= kSpotDifferenceCount && m_found[static_cast<size_t>(difference - 1)];
}

int SpotFoundState::firstUnfound() const {
    for (int difference = 1; difference <= kSpotDifferenceCount; ++difference) {
        if (!isFound(difference)) {
            return difference;
        }
    }
    // 0 is free to mean none, as differences are numbered from 1.
    return 0;
}

// n must not be 0, as it is the divisor.
int myrandom2(int n) {
    return eng::libcRandom() % n;
}

std::array<int, kSpotDifferenceCount> spotViewOrder(unsigned seed) {
    // Reseeding fixes the order for a given seed, and also the sequence that later users of the
    // same generator draw.
    eng::seedLibcRandom(seed);
    std::array<int, kSpotDifferenceCount> order{};
    for (int i = 0; i < kSpotDifferenceCount; ++i) {
        order[static_cast<size_t>(i)] = i + 1;
    }
    // Stops before the last entry, which has nothing after it to swap with. With i = 0 and a draw
    // of 3, the order 1, 2, 3, 4 becomes 4, 2, 3, 1; a draw of 0 leaves the entry in place.
    for (int i = 0; i + 1 < kSpotDifferenceCount; ++i) {
        // The bound shrinks with i, so i + j stays at 9 or below: at i = 8 the draw is 0 or 1.
        const int j = myrandom2(kSpotDifferenceCount - i);
        if (j != 0) {
            std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(i + j)]);
        }
    }
    return order;
}
