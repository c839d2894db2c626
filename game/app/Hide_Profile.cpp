/*
 * Builds, for a chosen profile, the ordered list of slot alphas that sets up a pony. A fixed table
 * holds one row per profile, made from the hides common to all plus the few columns that differ.
 * The step builder then walks the variants and turns the row into named slots with alpha 0 or 1.
 * Order matters, since a slot may be hidden and shown again within one list, and the later step
 * has to win. Nothing here touches a skeleton; the caller applies the steps.
 */
#include "game/app/Hide_Profile.h"

#include <array>

namespace {

constexpr int kLastVariant = 18;

using Ranges = std::vector<std::pair<int, int>>;

// The columns in which the profiles differ.
struct Columns {
    Ranges lips;
    int lastWing;
    int lastEyeBall;
    Ranges lashesAndLiner;
    bool coatDirt;
};

// Rows without show lists only hide. The order of the entries pushed here becomes the order of the
// hides within each pass.
HideProfileRow makeRow(const Columns& c, std::vector<SlotAlpha> shownEachPass = {},
                       std::vector<SlotAlpha> shownAfter = {}) {
    HideProfileRow row;
    // Hidden by every profile.
    row.hidden = {{kWaterDrops, 1, 18},    {kSoapFoam, 1, 16},      {kShampooFoam, 1, 12},    {kBlush, 1, 10},
                  {kEyeShadowL, 1, 10},    {kEyeShadowR, 1, 10},    {kCrown, 1, 5},           {kDress, 1, 5},
                  {kNecklace, 1, 5},       {kShoesFrontLeft, 1, 5}, {kShoesFrontRight, 1, 5}, {kShoesBackLeft, 1, 5},
                  {kShoesBackRight, 1, 5}, {kManeDirt, 1, 3}};
    for (const auto& [first, last] : c.lips) {
        row.hidden.push_back({kLips, first, last});
    }
    row.hidden.push_back({kWing, 1, c.lastWing});
    row.hidden.push_back({kWingR, 1, c.lastWing});
    row.hidden.push_back({kEyeBallL, 1, c.lastEyeBall});
    row.hidden.push_back({kEyeBallR, 1, c.lastEyeBall});
    for (const auto& [first, last] : c.lashesAndLiner) {
        for (const Slot_Family& family : {kEyeLashesL, kEyeLashesR, kEyeLinerL, kEyeLinerR}) {
            row.hidden.push_back({family, first, last});
        }
    }
    // Without this range the list never names the coat dirt, so it keeps its setup colour.
    if (c.coatDirt) {
        row.hidden.push_back({kCoatDirt, 1, 6});
    }
    row.shownEachPass = std::move(shownEachPass);
    row.shownAfter = std::move(shownAfter);
    return row;
}

std::vector<SlotAlpha> shown(std::initializer_list<Slot_Family> families, int variant) {
    std::vector<SlotAlpha> steps;
    for (const Slot_Family& family : families) {
        steps.push_back({slotName(family.format, variant), 1.0f});
    }
    return steps;
}

// Leaves out variant 10, so those lashes and liners get no step and stay as set up.
const Ranges kAllButPlain{{1, 9}, {11, 11}};

}  // namespace

// The profile's value is used as an index without a check, so rows and enumerators must keep the
// same order and number. The table is built on the first call and reads namespace-scope lists such
// as kAllButPlain, so do not call this while another file's statics are being initialised.
const HideProfileRow& hideProfileRow(Hide_Profile profile) {
    // In the order of Hide_Profile. Columns: lips, last wing, last eyeball, lashes and liner, coat dirt.
    static const std::array<HideProfileRow, 7> rows{
        makeRow({{{1, 11}}, 5, 9, kAllButPlain, true}, {}, shown({kWing, kWingR}, 3)),  // Home_Profile
        makeRow({{{1, 11}}, 5, 9, kAllButPlain, true}),                                 // Stable_Profile
        makeRow({{{1, 11}}, 4, 9, kAllButPlain, true}),                                 // Runner_Profile
        makeRow({{{1, 10}}, 4, 9, kAllButPlain, true}),                                 // Hidden_Object_Profile
        makeRow({{{1, 11}}, 5, 9, {{1, 11}}, true},                                     // Cake_Profile
                shown({kEyeLashesL, kEyeLashesR, kEyeLinerL, kEyeLinerR}, kPlainFace)),
        makeRow({{{1, 11}}, 5, 10, {{1, 11}}, true}),  // Look_Profile
        makeRow({{{2, 11}}, 5, 9, {{2, 11}}, false}),  // Bath_Profile
    };
    return rows[static_cast<size_t>(profile)];
}

std::vector<SlotAlpha> hideCharacterSlotSteps(Hide_Profile profile) {
    const HideProfileRow& row = hideProfileRow(profile);
    std::vector<SlotAlpha> steps;
    for (int i = 1; i <= kLastVariant; ++i) {
        for (const HiddenRange& range : row.hidden) {
            // Both ends count. With Home_Profile, pass 5 still hides wing 5 and pass 6 hides no
            // wing; passes 17 and 18 reach only the water drops.
            if (range.first <= i && i <= range.last) {
                steps.push_back({slotName(range.family.format, i), 0.0f});
            }
        }
        // Added after the hides of the same pass, so a slot hidden in this pass is shown again
        // before the next one begins.
        steps.insert(steps.end(), row.shownEachPass.begin(), row.shownEachPass.end());
    }
    // Comes last so that it overrides the loop: Home_Profile hides wing 3 in pass 3 and shows it
    // here.
    steps.insert(steps.end(), row.shownAfter.begin(), row.shownAfter.end());
    return steps;
}
