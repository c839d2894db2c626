/*
 * Holds the board's geometry and queue arithmetic as functions without state. Pieces and slots are
 * numbered from 1, and numbers out of range give (0, 0) instead of indexing the tables.
 */
#include "game/puzzles/JigsawBoard.h"

#include <array>
#include <cmath>

namespace {

// The centres of the piece pictures: a piece whose tab juts out to one side has its centre shifted that way.
constexpr std::array<JigsawPoint, kJigsawPieceCount> kTargetPoints{{
    {153, 570},
    {338, 593},
    {524, 574},
    {682, 593},
    {182, 455},
    {339, 456},
    {524, 455},
    {709, 455},
    {153, 317},
    {339, 317},
    {524, 315},
    {682, 317},
    {182, 183},
    {339, 202},
    {524, 181},
    {710, 203},
}};

constexpr float kQueueX = 932.0f;
constexpr std::array<float, kJigsawQueueSlots> kQueueY{603.0f, 458.0f, 316.0f, 177.0f};

}  // namespace

JigsawPoint jigsawTargetPoint(int piece) {
    if (piece < 1 || piece > kJigsawPieceCount) {
        return {};
    }
    return kTargetPoints[static_cast<size_t>(piece - 1)];
}

JigsawPoint jigsawQueuePoint(int slot, float sideShift) {
    if (!isQueueSlot(slot)) {
        return {};
    }
    return {kQueueX + sideShift, kQueueY[static_cast<size_t>(slot - 1)]};
}

// The limits are inclusive and form a square: an offset of (50, 50) is accepted although the
// distance is about 71.
bool isCloseEnoughToPlace(const JigsawPoint& thumbnailCentre, const JigsawPoint& placeCentre) {
    return std::fabs(thumbnailCentre.x - placeCentre.x) <= kJigsawSnapPoints &&
           std::fabs(thumbnailCentre.y - placeCentre.y) <= kJigsawSnapPoints;
}

// Once thumbnail 3 is placed, thumbnail 7 with tag 5 gets tag 4 and so enters the panel, while
// thumbnail 2 keeps its tag.
int queueTagAfterPlacing(int thumbnail, int tag, int placed) {
    return thumbnail > placed ? tag - 1 : tag;
}

bool isQueueSlot(int tag) {
    return tag >= 1 && tag <= kJigsawQueueSlots;
}

int nextPuzzleSeconds(int seconds) {
    return seconds <= kJigsawShortestSeconds ? kJigsawShortestSeconds : seconds - 10;
}
