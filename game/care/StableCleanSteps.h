#pragma once

#include <array>

// The stable's fixed order of work, gated by one counter, Stable_Count: every finished unit (a piece in the
// dustbin, a spider sprayed, a cobweb wiped away, a fly caught) adds one. Which object can be lifted at a count,
// which container or tool glides off and which one glides on when a step ends, where the tools rest and where the
// hand taps on them. Points are design points before the wide-screen shift: the scene places them i5Width further
// left.

struct StablePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// What the child can lift in the stable.
enum class StableObject { Garbage, DirtyHay, Spray, WebDuster, DustCleaner, Brush, Broom, ForkShovel, HayBundle, Net };

struct StableStep {
    StableObject object;
    int firstCount;  // Stable_Count when the step begins
    int endCount;    // the Stable_Count that ends it
};

// Steps 1..10 in play order.
const std::array<StableStep, 10>& stableSteps();
const StableStep& stableStepOf(StableObject object);

// Whether the object may be lifted at this count: only during its own step. A used tool waits just off the screen
// edge, and the wide-screen layer shows a little beyond it, so a count without an upper bound would let it be
// lifted again.
bool stableObjectUsable(StableObject object, int stableCount);

// The count at which the fifth fly is caught and the finale runs.
inline constexpr int kStableFinaleCount = 46;
// The count the fork shovel's sweep sets when it is over (it counts as one unit, whatever it gathered).
inline constexpr int kStableSweepDoneCount = 40;

// What glides when a step ends.
enum class StableMover { Dustbin, Trolley, Spray, WebDuster, DustCleaner, Brush, Broom, ForkShovel, Net };

struct StableGlide {
    StableMover mover;
    StablePoint target;
    float delaySeconds;
    int hint;  // the hint shown once it has arrived (0: none)
};

struct StableStepChange {
    int count;  // the Stable_Count that has just been reached
    StableGlide leaving;
    StableGlide arriving;
};

// The change to make when Stable_Count has just become `count`; null for a count that ends no step. The fifth fly
// (kStableFinaleCount) runs the finale instead, which sends the net off with kStableNetExit.
const StableStepChange* stableStepChangeAt(int count);
inline constexpr StableGlide kStableNetExit = {StableMover::Net, {-220, 120}, 2, 0};

// Where tool 1..7 rests (spray, web duster, dust cleaner, brush, broom, fork shovel, net); (0, 0) outside.
StablePoint stableToolRest(int entry);

// Hint numbers of Hint_Function.
inline constexpr int kHintNone = 0;
inline constexpr int kHintGarbage = 1;
inline constexpr int kHintDirtyHay = 2;
inline constexpr int kHintSpray = 3;
inline constexpr int kHintWebDuster = 4;
inline constexpr int kHintDustCleaner = 5;
inline constexpr int kHintBrush = 6;
inline constexpr int kHintBroom = 7;
inline constexpr int kHintForkShovel = 8;
inline constexpr int kHintNet = 9;
inline constexpr int kHintHayBundle = 10;

// Arrow kinds of Arrow_Hint_Function.
inline constexpr int kArrowSpiders = 1;
inline constexpr int kArrowCobwebs = 2;
inline constexpr int kArrowWallStains = 3;
inline constexpr int kArrowWallSmudges = 4;
inline constexpr int kArrowFloorDirt = 5;
inline constexpr int kArrowTrolley = 6;

// The hand's double tap on a resting tool (hints 3 to 9) or on the hay bundle (hint 10).
struct StableTapHint {
    int restEntry;       // the stableToolRest entry it taps on; 0 for the bundle's own home
    StablePoint offset;  // added to that point (before the shift, which only tool rests take)
    int rotation;        // degrees clockwise
    int tapDx;           // points of each tap's stroke
    int tapDy;
};

// Null for a hint that is not a tap (1 and 2 glide, others show nothing).
const StableTapHint* stableTapHint(int hint);

// Every dirt object (cobweb, wall stain, wall smudge, floor dirt) starts at opacity 255 and loses this much per
// stroke, so it is gone after exactly 17 strokes.
inline constexpr int kDirtStroke = 15;
// Opacity 0..255 after one stroke.
int dirtOpacityAfterStroke(int opacity);
