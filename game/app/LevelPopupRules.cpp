/*
 * Holds the level popup's rewards and level order as plain functions with no state of their own; a
 * draw advances the generator passed in.
 */
#include "game/app/LevelPopupRules.h"

#include <algorithm>

namespace {

constexpr int kFirstHouse = 1;
constexpr int kSpotTheDifferenceKind = 11;
constexpr int kMiniGameMenuKind = 15;

}  // namespace

int drawLevelCoins(std::mt19937& generator) {
    // Both bounds can be drawn, which gives 11 possible amounts.
    return std::uniform_int_distribution<int>(15, 25)(generator);
}

int drawLevelStars(std::mt19937& generator) {
    return std::uniform_int_distribution<int>(2, 3)(generator);
}

int houseOpenedBy(int levelKind) {
    // Kind 14 opens house 15, while 0 and 15 both give 0.
    return levelKind >= kFirstHouse && levelKind < kMiniGameMenuKind ? levelKind + 1 : 0;
}

bool popupDrawsStars(int levelKind) {
    return levelKind != kSpotTheDifferenceKind;
}

int clampStarCount(int count) {
    return std::clamp(count, 0, kStarSlots);
}

int nextLevelKind(int levelKind) {
    return levelKind < kMiniGameMenuKind ? levelKind + 1 : levelKind;
}
