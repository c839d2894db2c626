/*
 * Keeps the pony's chosen look in two integer arrays and turns them into a list of slot alphas.
 * One part resets the arrays; the other only reads them. The list holds alpha 1 entries alone, so
 * hiding the variants shown before is left to the caller.
 */
#include "game/app/Pony_Look.h"

#include <initializer_list>

#include "game/app/Globals.h"
#include "game/app/Slot_Family.h"

namespace {

constexpr int kResetEntries = 25;

void show(std::vector<SlotAlpha>& steps, std::initializer_list<Slot_Family> families, int variant) {
    for (const Slot_Family& family : families) {
        steps.push_back({slotName(family.format, variant), 1.0f});
    }
}

// Variant 0 adds no step, so the family's slots keep the alpha they already have.
void showChosen(std::vector<SlotAlpha>& steps, std::initializer_list<Slot_Family> families, int variant) {
    if (variant != 0) {
        show(steps, families, variant);
    }
}

}  // namespace

void Default_Look(LookArray makeUp, LookArray dressUp) {
    // Entry 0 and entries 26..49 keep their values.
    for (int i = 1; i <= kResetEntries; ++i) {
        makeUp[static_cast<size_t>(i)] = 0;
        dressUp[static_cast<size_t>(i)] = 0;
    }
    makeUp[1] = makeUp[2] = makeUp[6] = 10;
}

void Default_Look() {
    Default_Look(Tool_Selected_Maintain, Tool_Selected_Maintain_DV);
}

std::vector<SlotAlpha> lookSteps(ConstLookArray makeUp, ConstLookArray dressUp) {
    std::vector<SlotAlpha> steps;
    show(steps, {kEyeBallL, kEyeBallR}, makeUp[6]);
    show(steps, {kEyeLashesL, kEyeLashesR}, makeUp[2]);
    show(steps, {kEyeLinerL, kEyeLinerR}, makeUp[1]);
    showChosen(steps, {kEyeShadowL, kEyeShadowR}, makeUp[3]);
    showChosen(steps, {kBlush}, makeUp[4]);
    showChosen(steps, {kLips}, makeUp[5]);
    showChosen(steps, {kCrown}, dressUp[1]);
    showChosen(steps, {kDress}, dressUp[2]);
    showChosen(steps, {kNecklace}, dressUp[3]);
    // One entry dresses all four hooves: variant 3 adds four steps, one per shoe family.
    showChosen(steps, {kShoesFrontLeft, kShoesFrontRight, kShoesBackLeft, kShoesBackRight}, dressUp[4]);
    showChosen(steps, {kWing, kWingR}, dressUp[5]);
    return steps;
}
