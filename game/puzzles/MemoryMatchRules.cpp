/*
 * Answers each question about the memory match from its arguments and constants: where the slots
 * lie, how long entry and preview take, and which board, countdown or ending comes next. Nothing
 * is kept between calls, so the caller holds the pair step, the seconds and the board count and
 * passes them in.
 */
#include "game/puzzles/MemoryMatchRules.h"

#include <algorithm>

namespace {

// Rows and steps were fitted to the cards (120 x 130 points) and the dark plate (830 x 620 at scale 1).
constexpr std::array<MemoryLayout, 7> kLayouts = {{
    {2, {438, 458}, {155, 155}, 2, {0.38f, 0.52f}},
    {3, {360, 458}, {155, 155}, 3, {0.59f, 0.56f}},
    {4, {280, 458}, {155, 155}, 4, {0.74f, 0.54f}},
    {5, {203, 458}, {155, 155}, 5, {0.93f, 0.54f}},
    {6, {280, 532}, {155, 155}, 4, {0.75f, 0.8f}},
    {8, {280, 602}, {155, 145}, 4, {0.75f, 0.96f}},
    {10, {210, 602}, {155, 145}, 5, {1.0f, 1.0f}},
}};

constexpr float kPreviewCloseFactor = 2.5f;

}  // namespace

const MemoryLayout& memoryLayout(int pairs) {
    for (const MemoryLayout& layout : kLayouts) {
        if (layout.pairs == pairs) {
            return layout;
        }
    }
    return kLayouts.back();
}

bool hasMemoryLayout(int pairs) {
    return std::any_of(kLayouts.begin(), kLayouts.end(),
                       [pairs](const MemoryLayout& layout) { return layout.pairs == pairs; });
}

std::vector<MemoryPoint> memoryGridPoints(const MemoryLayout& layout) {
    std::vector<MemoryPoint> points;
    MemoryPoint at = layout.first;
    for (int slot = 1; slot <= 2 * layout.pairs; ++slot) {
        points.push_back(at);
        at.x += layout.step.x;
        // With 3 pairs in 3 columns, slots 1 to 3 lie at y 458 and x 360, 515 and 670; slot 4
        // starts the next row at (360, 303).
        if (slot % layout.columns == 0) {
            at.x = layout.first.x;
            at.y -= layout.step.y;
        }
    }
    return points;
}

int memoryPairOf(int card, int pairs) {
    // Taking 1 off before the remainder keeps card n in pair n instead of 0: with 3 pairs, cards 2
    // and 5 both give 2.
    return (card - 1) % pairs + 1;
}

int memoryEntrySlot(int corner, const MemoryLayout& layout) {
    const int cards = 2 * layout.pairs;
    switch (corner) {
        case 2:
            return layout.columns;
        case 3:
            // The first slot of the last row: 16 cards in 4 columns give 13. It relies on every
            // layout filling its last row.
            return cards - layout.columns + 1;
        case 4:
            return cards;
        default:
            return 1;
    }
}

float memoryEntrySeconds(int pairs) {
    return static_cast<float>(2 * pairs) * kMemoryEntryStep;
}

float memoryPreviewOpenSeconds(int pairs) {
    return memoryEntrySeconds(pairs) + kMemoryEntryMoveSeconds;
}

float memoryPreviewCloseSeconds(int pairs) {
    return kPreviewCloseFactor * memoryPreviewOpenSeconds(pairs);
}

bool memoryMiniGamePlay(bool yesOpenMiniGame, bool miniGameKey) {
    return yesOpenMiniGame && miniGameKey;
}

int memoryNextPairStep(int pairStep) {
    return pairStep <= static_cast<int>(kMemoryPairSequence.size()) - 1 ? pairStep + 1 : pairStep;
}

int memoryNextBoardSeconds(int boardSeconds) {
    return boardSeconds >= kMemoryLongestBoardSeconds ? boardSeconds : boardSeconds + kMemoryBoardSecondsStep;
}

MemoryBoardEnd memoryBoardEnd(bool miniGamePlay, int boardCount) {
    if (miniGamePlay) {
        return MemoryBoardEnd::PayAndCheck;
    }
    // A count of 5 makes this the sixth board.
    return boardCount >= kMemoryStoryBoards - 1 ? MemoryBoardEnd::LevelComplete : MemoryBoardEnd::NextBoard;
}
