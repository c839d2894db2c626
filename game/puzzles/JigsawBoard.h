#pragma once

// The jigsaw board: where the 16 pieces of a picture belong, the four slots of the side panel, when a dropped
// thumbnail is close enough to its place, how the panel's queue moves up after a placement, and the countdown of
// each mini-game picture. Points are design points of the scene layer.

struct JigsawPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const JigsawPoint&, const JigsawPoint&) = default;
};

inline constexpr int kJigsawPieceCount = 16;
inline constexpr int kJigsawQueueSlots = 4;
inline constexpr int kJigsawPictureCount = 10;
// Pictures 1..5 are opened one after another by the story; 6..10 are played only in the mini-game.
inline constexpr int kJigsawStoryPictures = 5;

// Where piece 1..16 sits on the board, four rows from the top; (0, 0) for any other number.
JigsawPoint jigsawTargetPoint(int piece);
// Side-panel slot 1..4, top to bottom: x 932 + sideShift, y 603, 458, 316, 177; (0, 0) for any other slot.
JigsawPoint jigsawQueuePoint(int slot, float sideShift);

// A thumbnail is close enough to a place when the two box centres differ by at most 50 points in x and in y.
inline constexpr float kJigsawSnapPoints = 50.0f;
bool isCloseEnoughToPlace(const JigsawPoint& thumbnailCentre, const JigsawPoint& placeCentre);

// A thumbnail's tag is its place in the queue: after thumbnail `placed` is placed, every thumbnail numbered above it
// moves up one place. Tags 1..4 are the side panel's slots; any other tag waits out of sight.
int queueTagAfterPlacing(int thumbnail, int tag, int placed);
bool isQueueSlot(int tag);

// Seconds of the next mini-game picture after one of `seconds`: ten fewer, down to 90.
inline constexpr int kJigsawFirstSeconds = 190;
inline constexpr int kJigsawShortestSeconds = 90;
int nextPuzzleSeconds(int seconds);
