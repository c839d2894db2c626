#pragma once

#include "game/bubble/Bubble_Game.h"

// The tests' way into a bubble scene's parts, to set a situation up and to look at its state.
struct Bubble_GameAccess {
    static Bubble_Field& field(Bubble_Game& g) { return g.m_field; }
    static const Bubble_Field& field(const Bubble_Game& g) { return g.m_field; }
    static auto& shooter(Bubble_Game& g) { return g.m_shooter; }
    static auto& play(Bubble_Game& g) { return g.m_play; }
    static const auto& play(const Bubble_Game& g) { return g.m_play; }
    static auto& match(Bubble_Game& g) { return g.m_match; }
    static Bubble_Cats& cats(Bubble_Game& g) { return *g.m_cats; }
    static Bubble_Items& items(Bubble_Game& g) { return *g.m_items; }
    static const Bubble_Items& items(const Bubble_Game& g) { return *g.m_items; }
    static Bubble_Specials& specials(Bubble_Game& g) { return *g.m_specials; }
};

inline Bubble_Field& fieldOf(Bubble_Game& g) { return Bubble_GameAccess::field(g); }
inline const Bubble_Field& fieldOf(const Bubble_Game& g) { return Bubble_GameAccess::field(g); }
inline auto& shooterOf(Bubble_Game& g) { return Bubble_GameAccess::shooter(g); }
inline auto& playOf(Bubble_Game& g) { return Bubble_GameAccess::play(g); }
inline const auto& playOf(const Bubble_Game& g) { return Bubble_GameAccess::play(g); }
inline auto& matchOf(Bubble_Game& g) { return Bubble_GameAccess::match(g); }
inline Bubble_Cats& catsOf(Bubble_Game& g) { return Bubble_GameAccess::cats(g); }
inline Bubble_Items& itemsOf(Bubble_Game& g) { return Bubble_GameAccess::items(g); }
inline const Bubble_Items& itemsOf(const Bubble_Game& g) { return Bubble_GameAccess::items(g); }
inline Bubble_Specials& specialsOf(Bubble_Game& g) { return Bubble_GameAccess::specials(g); }
