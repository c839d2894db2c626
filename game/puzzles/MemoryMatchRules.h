#pragma once

#include <array>
#include <vector>

// The memory match's boards, their sizes, timings and what follows a board. Points are design points of the scene
// layer (1024 x 768, y up); times are seconds. Cards, slots and pairs are numbered from 1.

struct MemoryPoint {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const MemoryPoint&) const = default;
};

// Where the cards of a board of `pairs` pairs lie: slot 1 at `first`, then `columns` slots a row, left to right,
// rows from the top down, `step` apart. The dark plate under the grid takes `plateScale` (absolute).
struct MemoryLayout {
    int pairs = 0;
    MemoryPoint first;
    MemoryPoint step;
    int columns = 0;
    MemoryPoint plateScale;
};

inline constexpr int kMemoryMaxPairs = 10;
inline constexpr int kMemoryMaxCards = 2 * kMemoryMaxPairs;
// Card pictures "MM_Card_Object_1.png" .. "MM_Card_Object_30.png".
inline constexpr int kMemoryPictures = 30;

// Story play: six boards of ten pairs; the sixth opens the mini-game.
inline constexpr int kMemoryStoryPairs = 10;
inline constexpr int kMemoryStoryBoards = 6;
// Mini-game play: the pairs of board 1, 2, ... 7; every later board keeps the last.
inline constexpr std::array<int, 7> kMemoryPairSequence = {2, 3, 4, 5, 6, 8, 10};
// The countdown of a mini-game board: 20 at entry, raised by 20 before each board up to 160.
inline constexpr int kMemoryFirstBoardSeconds = 20;
inline constexpr int kMemoryBoardSecondsStep = 20;
inline constexpr int kMemoryLongestBoardSeconds = 160;
inline constexpr int kMemoryCoinsPerBoard = 10;
// The mini-game number whose "Minigame_Open_%d" key this game writes and reads.
inline constexpr int kMemoryMiniGameNumber = 3;

// Every turn of a card (fold or unfold), and the wait of a mismatch before the covers come back.
inline constexpr float kMemoryFlipTime = 0.2f;
inline constexpr float kMemoryMismatchWait = 1.5f;
// Covers fly in one after another, this far apart.
inline constexpr float kMemoryEntryStep = 0.2f;
inline constexpr float kMemoryEntryMoveSeconds = 0.3f;

// The rows for 2, 3, 4, 5, 6, 8 and 10 pairs. Any other count gets the row of 10, which holds every card.
const MemoryLayout& memoryLayout(int pairs);
bool hasMemoryLayout(int pairs);

// Slot points 1..2n of the layout (index 0 is slot 1).
std::vector<MemoryPoint> memoryGridPoints(const MemoryLayout& layout);

// The pair of card c on a board of n pairs: cards c and c + n are a pair.
int memoryPairOf(int card, int pairs);

// The slot the covers fly in from: corner 1 top left, 2 top right, 3 bottom left, 4 bottom right (any other value
// counts as 1).
int memoryEntrySlot(int corner, const MemoryLayout& layout);

// How long the covers take to fly in (taps are ignored meanwhile), and when the preview opens: T = 2n x 0.2 + 0.3,
// the moment the last cover lands. It closes at 2.5 T.
float memoryEntrySeconds(int pairs);
float memoryPreviewOpenSeconds(int pairs);
float memoryPreviewCloseSeconds(int pairs);

// Mini-game play needs both: the scene runs as a mini-game and the mini-game is open. Anything else is story play.
bool memoryMiniGamePlay(bool yesOpenMiniGame, bool miniGameKey);

// The position in kMemoryPairSequence (from 1) of the next mini-game board: one further while it is 6 or less, so
// the seventh and every later board keep the last entry.
int memoryNextPairStep(int pairStep);
// The countdown of the next mini-game board.
int memoryNextBoardSeconds(int boardSeconds);

// What follows a finished board.
enum class MemoryBoardEnd {
    PayAndCheck,    // mini-game play: coins, then the countdown check
    LevelComplete,  // story play, sixth board: the mini-game opens and the level-complete popup follows
    NextBoard,      // story play, boards 1..5
};
// boardCount: story boards finished before this one.
MemoryBoardEnd memoryBoardEnd(bool miniGamePlay, int boardCount);
