/*
 * Lets tests reach the parts of a running BubbleGame: one struct of static functions returns
 * references to its members, and the free functions below wrap them under shorter names. The
 * references point into the live scene, so what a test writes is what the game reads next, and
 * none may outlive the game. Cats, items and specials are reached by dereferencing a pointer, so
 * these parts must have been created before the call. The const overloads serve callers that only
 * hold a const game.
 */
#pragma once

#include "game/bubble/BubbleGame.h"

// The tests' way into a bubble scene's parts, to set a situation up and to look at its state.
struct BubbleGameAccess {
    static BubbleField& field(BubbleGame& g) { return g.m_field; }
    static const BubbleField& field(const BubbleGame& g) { return g.m_field; }
    static auto& shooter(BubbleGame& g) { return g.m_shooter; }
    static auto& play(BubbleGame& g) { return g.m_play; }
    static const auto& play(const BubbleGame& g) { return g.m_play; }
    static auto& match(BubbleGame& g) { return g.m_match; }
    static BubbleCats& cats(BubbleGame& g) { return *g.m_cats; }
    static BubbleItems& items(BubbleGame& g) { return *g.m_items; }
    static const BubbleItems& items(const BubbleGame& g) { return *g.m_items; }
    static BubbleSpecials& specials(BubbleGame& g) { return *g.m_specials; }
};

inline BubbleField& fieldOf(BubbleGame& g) {
    return BubbleGameAccess::field(g);
}
inline const BubbleField& fieldOf(const BubbleGame& g) {
    return BubbleGameAccess::field(g);
}
inline auto& shooterOf(BubbleGame& g) {
    return BubbleGameAccess::shooter(g);
}
inline auto& playOf(BubbleGame& g) {
    return BubbleGameAccess::play(g);
}
inline const auto& playOf(const BubbleGame& g) {
    return BubbleGameAccess::play(g);
}
inline auto& matchOf(BubbleGame& g) {
    return BubbleGameAccess::match(g);
}
inline BubbleCats& catsOf(BubbleGame& g) {
    return BubbleGameAccess::cats(g);
}
inline BubbleItems& itemsOf(BubbleGame& g) {
    return BubbleGameAccess::items(g);
}
inline const BubbleItems& itemsOf(const BubbleGame& g) {
    return BubbleGameAccess::items(g);
}
inline BubbleSpecials& specialsOf(BubbleGame& g) {
    return BubbleGameAccess::specials(g);
}
