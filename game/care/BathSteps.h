#pragma once

#include "game/app/Slot_Family.h"
#include "game/care/BathStepHost.h"
#include "game/care/BathTools.h"

// The bath's eight steps, one per tool, gated by one counter, Bath_Count: it starts at 0, only grows, and grows by
// one for every spot the current step turns to its target state and for every spray hit. A step ends when the
// count reaches its end count, the previous end plus the step's spots, so only when every spot of the step is done.
//
//   step  tool     counts                     end
//   1     soap     foam "Shop_%d" shown        16
//   2     shower   drops shown                 34
//   3     towel    drops hidden                52
//   4     shampoo  "shampoo_%d" shown          64
//   5     shower   drops shown                 82
//   6     towel    drops hidden               100
//   7     comb     mane dirt hidden           103
//   8     spray    7 hits                     110

struct BathStep {
    BathToolKind kind;
    int adds;      // spots (or hits) the step counts
    int endCount;  // Bath_Count when the step is done
};

inline constexpr int kBathSprayHits = 7;
inline constexpr int kBathFinalCount = 110;

// Steps 1..8; any other number gets step 1's entry.
const BathStep& bathStep(int step);

// Seconds each use of the bath lock holds it.
inline constexpr float kRubLockSeconds = 0.76f;
inline constexpr float kTowelBurstLockSeconds = 0.6f;
inline constexpr float kShampooLockSeconds = 1.75f;
inline constexpr float kCombLockSeconds = 0.3f;
inline constexpr float kSprayLockSeconds = 0.3f;

// Where the towel rubs audibly: 350 x 300 from (centre x + 200, centre y - 150), and where the spray hits: 350 x 300
// from (centre x + 50, centre y - 300); from the centre of the pony's box, unscaled.
BathBox bathRubArea(BathPoint ponyCentre);
BathBox bathSprayArea(BathPoint ponyCentre);

// Where the comb bursts for mane-dirt spot 1..3 (design points of the scene layer, the pony on the floor): the
// spot's fixed place, not the finger. (0, 0) for another spot.
BathPoint bathCombPlace(int spot);

// One drag event of tool `step` over the pony: runs that step's rule on the host's spots and lock, adding what it
// counts to bathCount. The soap and the shampoo do at most one spot per event, the showers and the towels every
// spot under the dot, the comb one spot per free lock and the spray one hit per free lock. Returns whether this
// event brought bathCount to the step's end count.
bool dragBathStep(int step, int& bathCount, BathStepHost& host);

// What a finished step changes on the pony at once: the soap takes coat dirt 3..6 away; the first shower rinses all
// the foam off and leaves the mane dirt it washed out; the shampoo takes coat dirt 1 and 2; the second shower rinses
// all the shampoo off. The other steps change nothing more.
void finishBathStep(int step, BathStepHost& host);

// What comes after a finished step, once the next tool is lit and the held one put back. (The spray's end ends the
// bath as the next tool would be lit.)
enum class BathStepFollowUp {
    None,
    ShowPage1,          // after the first towel
    LeaveTubShowPage2,  // after the second towel: the pony jumps out and the last page shows
};
BathStepFollowUp bathStepFollowUp(int step);
