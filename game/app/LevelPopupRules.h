#pragma once

#include <random>

// What a level-complete popup gives, and where next leads, by level kind (1..15, the map's houses; 15 the mini-game
// menu).

inline constexpr int kStarSlots = 3;

// 15 to 25 coins, and 2 or 3 stars, each drawn uniformly from the game's shared generator.
int drawLevelCoins(std::mt19937& generator);
int drawLevelStars(std::mt19937& generator);

// The house ("Main_Level_Open_%d") that completing the kind opens: the next one for the map's kinds 1..14; 0 for
// none (the mini-game menu's 15 opens nothing, nor does a kind outside the map).
int houseOpenedBy(int levelKind);

// The spot-the-difference level (kind 11) draws its own stars from its own count.
bool popupDrawsStars(int levelKind);

// A star count as the popup can show it: 0..3.
int clampStarCount(int count);

// Next: one kind on, up to 15 (the mini-game menu leads to itself).
int nextLevelKind(int levelKind);
