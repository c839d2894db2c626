/*
 * Holds one board's state and judges its turns; moving the sprites is left to the caller. reset
 * has to come first, because the other methods work from the pair count it stores. turn switches
 * between no card waiting and one waiting, and leaves First_Card and Second_Card set so the last
 * two can still be animated.
 */
#include "game/puzzles/MemoryBoard.h"

#include <algorithm>

void MemoryBoard::reset(int pairs, const std::vector<int>& cardSlots, const std::vector<int>& pictures) {
    m_pairs = std::clamp(pairs, 1, kMemoryMaxPairs);
    for (int card = 1; card <= kMemoryMaxCards; ++card) {
        const size_t c = static_cast<size_t>(card);
        const bool given = card <= cards() && c <= cardSlots.size();
        Card_Slot[c] = given ? cardSlots[c - 1] : card;
        Card_Open[c] = 0;
        m_matched[c] = false;
    }
    for (int pair = 1; pair <= kMemoryPictures; ++pair) {
        const size_t p = static_cast<size_t>(pair);
        Picture_Id[p] = p <= pictures.size() ? pictures[p - 1] : pair;
    }
    Card_Waiting = false;
    First_Card = 0;
    Second_Card = 0;
    Matched_Pairs = 0;
}

MemoryTurn MemoryBoard::turn(int card) {
    if (!inPlay(card) || Card_Open[static_cast<size_t>(card)] != 0 || isMatched(card)) {
        return MemoryTurn::Ignored;
    }
    if (!Card_Waiting) {
        // Marking the waiting card open makes a second tap on it Ignored; without this a card
        // would match itself.
        Card_Open[static_cast<size_t>(card)] = 1;
        First_Card = card;
        Card_Waiting = true;
        return MemoryTurn::First;
    }
    Second_Card = card;
    Card_Waiting = false;
    if (pairOf(card) == pairOf(First_Card)) {
        m_matched[static_cast<size_t>(card)] = true;
        m_matched[static_cast<size_t>(First_Card)] = true;
        ++Matched_Pairs;
        return MemoryTurn::Match;
    }
    Card_Open[static_cast<size_t>(First_Card)] = 0;
    Card_Open[static_cast<size_t>(card)] = 0;
    return MemoryTurn::Mismatch;
}
