#pragma once

#include <array>
#include <string>

// The mini-game menu's nine tiles, three to a page on three pages. Two numberings meet here: the tile tag orders the
// pages and picks the game a tile starts, the mini-game number names the tile's picture and its unlock key.
inline constexpr int kMiniGameCount = 9;
inline constexpr int kMiniGamePageCount = 3;
inline constexpr int kTilesPerPage = 3;

struct MiniGameTile {
    int tag;     // MiniGame_Tile_Tag 1..9
    int number;  // MiniGame_Number 1..9
    int page;    // 0..2
    float x;     // design points of the tile's place on its page
    float y;
};

// Ordered by tag.
const std::array<MiniGameTile, kMiniGameCount>& miniGameTiles();
// Null for a number or tag outside 1..9.
const MiniGameTile* miniGameTileOfNumber(int number);
const MiniGameTile* miniGameTileOfTag(int tag);

// "minigame_level_use_%d.png" and the bool key "Minigame_Open_%d" of mini-game number n.
std::string miniGameTilePicture(int number);
std::string miniGameOpenKey(int number);
