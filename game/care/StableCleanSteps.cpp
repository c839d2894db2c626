/*
 * Keeps the stable's play order in constant tables and looks up steps, changes, rest points and
 * hints in them. Progress lives with the caller, who passes in Stable_Count. The tables depend on
 * each other: every count in kChanges is the endCount of a step in kSteps, so moving a step's
 * boundary means changing both.
 */
#include "game/care/StableCleanSteps.h"

#include <algorithm>

namespace {

// Ranges are half-open and each begins where the one before ends, so exactly one object is usable
// at any count from 0 to 45. At 13 the dirty hay is over and the spray begins.
constexpr std::array<StableStep, 10> kSteps = {{
    {StableObject::Garbage, 0, 6},
    {StableObject::DirtyHay, 6, 13},
    {StableObject::Spray, 13, 16},
    {StableObject::WebDuster, 16, 19},
    {StableObject::DustCleaner, 19, 27},
    {StableObject::Brush, 27, 36},
    {StableObject::Broom, 36, 39},
    {StableObject::ForkShovel, 39, 40},
    {StableObject::HayBundle, 40, 41},
    {StableObject::Net, 41, kStableFinaleCount},
}};

constexpr std::array<StablePoint, 7> kToolRest = {{
    {250, 188},
    {120, 135},
    {180, 155},
    {120, 165},
    {130, 500},
    {0, 430},
    {80, 150},
}};

constexpr StablePoint rest(int entry) {
    return kToolRest[static_cast<size_t>(entry - 1)];
}

// Arriving tools stop at their rest point, the same one the tap hints build on. The trolley
// arrives twice, at 6 for the dirty hay and at 40 for the hay bundle.
constexpr std::array<StableStepChange, 9> kChanges = {{
    {6, {StableMover::Dustbin, {-150, 151}, 1, kHintNone}, {StableMover::Trolley, {250, 158}, 2, kHintDirtyHay}},
    {13, {StableMover::Trolley, {-150, 158}, 1, kHintNone}, {StableMover::Spray, rest(1), 2, kHintSpray}},
    {16, {StableMover::Spray, {-250, 158}, 1, kHintNone}, {StableMover::WebDuster, rest(2), 2, kHintWebDuster}},
    {19, {StableMover::WebDuster, {-100, 135}, 2, kHintNone}, {StableMover::DustCleaner, rest(3), 2, kHintDustCleaner}},
    {27, {StableMover::DustCleaner, {-100, 135}, 1, kHintNone}, {StableMover::Brush, rest(4), 2, kHintBrush}},
    {36, {StableMover::Brush, {-100, 135}, 1, kHintNone}, {StableMover::Broom, rest(5), 2, kHintBroom}},
    {39, {StableMover::Broom, {-100, 400}, 1, kHintNone}, {StableMover::ForkShovel, rest(6), 1, kHintForkShovel}},
    {40, {StableMover::ForkShovel, {-250, 400}, 1, kHintNone}, {StableMover::Trolley, {550, 158}, 2, kHintHayBundle}},
    {41, {StableMover::Trolley, {1500, 158}, 1, kHintNone}, {StableMover::Net, rest(7), 2, kHintNet}},
}};

// Rows follow the hint numbers from kHintSpray on, since stableTapHint indexes by hint - 3. Hint 3
// taps at (250, 188) + (0, 70) = (250, 258).
constexpr std::array<StableTapHint, 8> kTapHints = {{
    {1, {0, 70}, 180, 0, -15},
    {2, {15, 50}, 270, -15, 0},
    {3, {15, 50}, 270, -15, 0},
    {4, {50, 0}, 270, -15, 0},
    {5, {5, -30}, 90, -15, 0},
    {6, {80, -90}, 90, -15, 0},
    {7, {15, 50}, 90, -15, 0},
    {0, {0, 30}, 90, -15, 0},
}};

}  // namespace

const std::array<StableStep, 10>& stableSteps() {
    return kSteps;
}

const StableStep& stableStepOf(StableObject object) {
    // The result is dereferenced unchecked, which relies on every StableObject having a row in
    // kSteps.
    return *std::find_if(kSteps.begin(), kSteps.end(), [object](const StableStep& s) { return s.object == object; });
}

bool stableObjectUsable(StableObject object, int stableCount) {
    const StableStep& step = stableStepOf(object);
    return stableCount >= step.firstCount && stableCount < step.endCount;
}

const StableStepChange* stableStepChangeAt(int count) {
    const auto it =
        std::find_if(kChanges.begin(), kChanges.end(), [count](const StableStepChange& c) { return c.count == count; });
    return it == kChanges.end() ? nullptr : &*it;
}

StablePoint stableToolRest(int entry) {
    // Entry 0, which the hay bundle's hint carries, would wrap to a huge index without this test.
    if (entry < 1 || entry > static_cast<int>(kToolRest.size())) {
        return {};
    }
    return rest(entry);
}

const StableTapHint* stableTapHint(int hint) {
    if (hint < kHintSpray || hint > kHintHayBundle) {
        return nullptr;
    }
    return &kTapHints[static_cast<size_t>(hint - kHintSpray)];
}

int dirtOpacityAfterStroke(int opacity) {
    // The clamp matters for an opacity that is not a multiple of 15: 10 becomes 0, not -5.
    return std::max(0, opacity - kDirtStroke);
}
