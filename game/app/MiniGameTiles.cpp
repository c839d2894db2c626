#include "game/app/MiniGameTiles.h"

#include <cstdio>

#include "game/app/StoredKeys.h"

namespace {

// The three places of a page: A and B side by side at the top, C centred below.
constexpr float kPlaceAX = 327.0f;
constexpr float kPlaceBX = 709.0f;
constexpr float kPlaceCX = 512.0f;
constexpr float kTopRowY = 558.0f;
constexpr float kBottomRowY = 226.0f;

constexpr std::array<MiniGameTile, kMiniGameCount> kTiles = {{
    {1, 1, 0, kPlaceAX, kTopRowY},     // jigsaw
    {2, 3, 0, kPlaceBX, kTopRowY},     // memory match
    {3, 4, 0, kPlaceCX, kBottomRowY},  // hidden object
    {4, 5, 1, kPlaceAX, kTopRowY},     // flying
    {5, 2, 1, kPlaceBX, kTopRowY},     // cake serving
    {6, 7, 1, kPlaceCX, kBottomRowY},  // jump runner
    {7, 8, 2, kPlaceAX, kTopRowY},     // block puzzle
    {8, 6, 2, kPlaceBX, kTopRowY},     // race runner
    {9, 9, 2, kPlaceCX, kBottomRowY},  // bubble challenge
}};

std::string numbered(const char* pattern, int number) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

}  // namespace

const std::array<MiniGameTile, kMiniGameCount>& miniGameTiles() {
    return kTiles;
}

const MiniGameTile* miniGameTileOfNumber(int number) {
    for (const MiniGameTile& tile : kTiles) {
        if (tile.number == number) {
            return &tile;
        }
    }
    return nullptr;
}

const MiniGameTile* miniGameTileOfTag(int tag) {
    if (tag < 1 || tag > kMiniGameCount) {
        return nullptr;
    }
    return &kTiles[static_cast<size_t>(tag - 1)];
}

std::string miniGameTilePicture(int number) {
    return numbered("minigame_level_use_%d.png", number);
}

std::string miniGameOpenKey(int number) {
    return storedKey(kMiniGameOpenKey, number);
}
