#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "game/puzzles/MemoryMatchRules.h"

// What a tap on a card does.
enum class MemoryTurn {
    Ignored,   // the card is not in play, waits already or is matched
    First,     // it is turned and waits for a second card
    Match,     // it shows the waiting card's picture: a pair is found
    Mismatch,  // it shows another picture: both cards go back
};

// One board of the memory match: where each card lies, which picture each pair shows, and the turn of two cards.
// Arrays are indexed by card (1..20) or pair (1..30); index 0 is not used.
class MemoryBoard final {
public:
    // A fresh board of `pairs` pairs (1..10, clamped). cardSlots: the shuffle of 1..2n, entry c is the slot of card
    // c; pictures: the shuffle of 1..30, entry p is the picture of pair p. Missing entries keep slot and picture c.
    void reset(int pairs, const std::vector<int>& cardSlots, const std::vector<int>& pictures);

    int pairs() const { return m_pairs; }
    int cards() const { return 2 * m_pairs; }
    bool inPlay(int card) const { return card >= 1 && card <= cards(); }
    int pairOf(int card) const { return memoryPairOf(card, m_pairs); }
    int pictureOf(int card) const { return Picture_Id[static_cast<size_t>(pairOf(card))]; }
    int slotOf(int card) const { return Card_Slot[static_cast<size_t>(card)]; }
    bool isMatched(int card) const { return inPlay(card) && m_matched[static_cast<size_t>(card)]; }
    bool finished() const { return Matched_Pairs == m_pairs; }

    // The child turns card `card`.
    MemoryTurn turn(int card);

    std::array<int, kMemoryMaxCards + 1> Card_Slot{};
    std::array<int, kMemoryPictures + 1> Picture_Id{};
    // 1 while the card is turned as the first of two.
    std::array<int, kMemoryMaxCards + 1> Card_Open{};
    bool Card_Waiting = false;
    int First_Card = 0;   // the waiting card, or the first of the last two
    int Second_Card = 0;  // the card turned after it
    int Matched_Pairs = 0;

private:
    int m_pairs = 0;
    std::array<bool, kMemoryMaxCards + 1> m_matched{};
};
