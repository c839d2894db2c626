// The pony's pure rules: the hide profiles' steps and the look arrays, without a skeleton.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "game/app/Hide_Profile.h"
#include "game/app/Pony_Look.h"
#include "game/app/Slot_Family.h"

namespace {

// The alpha each slot ends with after the steps, for slots the steps touch.
std::map<std::string, float> finalAlphas(const std::vector<SlotAlpha>& steps) {
    // A later step overwrites an earlier one for the same slot, as it would on a skeleton: 0
    // followed by 1 ends as 1. Slots without a step are absent, so at() throws for them.
    std::map<std::string, float> result;
    for (const SlotAlpha& step : steps) {
        result[step.slot] = step.alpha;
    }
    return result;
}

// Finds the first step that matches in both slot and alpha, so hiding and showing the same slot
// are told apart. A step that is not in the list gives steps.size(), which is after every real
// position.
size_t indexOf(const std::vector<SlotAlpha>& steps, const SlotAlpha& step) {
    return static_cast<size_t>(std::find(steps.begin(), steps.end(), step) - steps.begin());
}

TEST(SlotFamilyTest, NamesFillTheVariantIntoTheFormat) {
    // The number goes in without padding, whether it has one digit or two.
    EXPECT_EQ(slotName("Crown_%d", 3), "Crown_3");
    EXPECT_EQ(slotName("water_drop_%d", 18), "water_drop_18");
    EXPECT_EQ(slotName("EyeLess_L_%d", 10), "EyeLess_L_10");
}

TEST(HideProfileTest, TheLoopRunsVariantByVariantAcrossTheFamilies) {
    const std::vector<SlotAlpha> steps = hideCharacterSlotSteps(Hide_Profile::Stable_Profile);
    // Pass 1 hides the first variant of every family before pass 2 hides any second one.
    EXPECT_LT(indexOf(steps, {"Dust_6", 0.0f}), indexOf(steps, {"water_drop_7", 0.0f}));
    // Crown_1 belongs to pass 1 and water_drop_2 to pass 2. A loop that finished one family before
    // starting the next would put them the other way round if the drops came first.
    EXPECT_LT(indexOf(steps, {"Crown_1", 0.0f}), indexOf(steps, {"water_drop_2", 0.0f}));
    EXPECT_LT(indexOf(steps, {"water_drop_17", 0.0f}), indexOf(steps, {"water_drop_18", 0.0f}));
    // This profile shows nothing itself, so whatever is visible after it must have been visible
    // before.
    EXPECT_TRUE(std::all_of(steps.begin(), steps.end(), [](const SlotAlpha& s) { return s.alpha == 0.0f; }));
}

TEST(HideProfileTest, CakeShowsThePlainLashesAndLinerAgainInEveryPass) {
    const std::vector<SlotAlpha> steps = hideCharacterSlotSteps(Hide_Profile::Cake_Profile);
    const std::map<std::string, float> alphas = finalAlphas(steps);
    for (const char* slot : {"EyeLess_L_10", "EyeLess_R_10", "EyeLiner_L_10", "EyeLiner_R_10"}) {
        EXPECT_EQ(alphas.at(slot), 1.0f) << slot;
        // One show step in each of the 18 passes. Since they go on after pass 10, hiding variant
        // 10 there cannot be the last word.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), SlotAlpha{slot, 1.0f}), 18) << slot;
    }
    EXPECT_EQ(alphas.at("EyeLess_L_11"), 0.0f);
    // The list ends on a show step, so within a pass the showing comes after the hiding.
    EXPECT_EQ(steps.back(), (SlotAlpha{"EyeLiner_R_10", 1.0f}));
}

TEST(HideProfileTest, HomeShowsWingThreeAfterTheLoop) {
    const std::vector<SlotAlpha> steps = hideCharacterSlotSteps(Hide_Profile::Home_Profile);
    // The next lines index from the end of the list, which needs two entries, so a shorter list
    // has to stop the test here.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps[steps.size() - 2], (SlotAlpha{"Wing_3", 1.0f}));
    EXPECT_EQ(steps.back(), (SlotAlpha{"Wing_R_3", 1.0f}));
    // The last step for a slot wins, so the wing must be hidden before it is shown; in the other
    // order it would end hidden.
    EXPECT_LT(indexOf(steps, {"Wing_3", 0.0f}), indexOf(steps, {"Wing_3", 1.0f}));
}

// showSlot and hideSlot only return false for a name the skeleton lacks, so a misspelt step would
// go unnoticed on a pony. Checking each name against the families catches it here.
TEST(HideProfileTest, NoProfileTouchesASlotOutsideItsFamilysVariants) {
    std::set<std::string> known;
    for (const Slot_Family& family : allSlotFamilies()) {
        for (int v = 1; v <= family.variants; ++v) {
            known.insert(slotName(family.format, v));
        }
    }
    for (Hide_Profile profile : {Hide_Profile::Home_Profile, Hide_Profile::Stable_Profile, Hide_Profile::Runner_Profile,
                                 Hide_Profile::Hidden_Object_Profile, Hide_Profile::Cake_Profile,
                                 Hide_Profile::Look_Profile, Hide_Profile::Bath_Profile}) {
        for (const SlotAlpha& step : hideCharacterSlotSteps(profile)) {
            EXPECT_TRUE(known.count(step.slot)) << static_cast<int>(profile) << ": " << step.slot;
        }
    }
}

TEST(PonyLookTest, DefaultLookIsPlainEyesAndNothingElse) {
    std::array<int, 50> makeUp{};
    std::array<int, 50> dressUp{};
    // Filled with values that are neither 0 nor 10, so any entry the reset misses stands out.
    makeUp.fill(7);
    dressUp.fill(4);
    Default_Look(makeUp, dressUp);
    for (int i = 1; i <= 25; ++i) {
        const int plain = (i == 1 || i == 2 || i == 6) ? 10 : 0;
        EXPECT_EQ(makeUp[static_cast<size_t>(i)], plain) << i;
        EXPECT_EQ(dressUp[static_cast<size_t>(i)], 0) << i;
    }
    EXPECT_EQ(makeUp[0], 7) << "entry 0 carries nothing and is left alone";
    EXPECT_EQ(makeUp[26], 7);

    const std::vector<SlotAlpha> expected{{"EyeBall_L_10", 1.0f}, {"EyeBall_R_10", 1.0f},  {"EyeLess_L_10", 1.0f},
                                          {"EyeLess_R_10", 1.0f}, {"EyeLiner_L_10", 1.0f}, {"EyeLiner_R_10", 1.0f}};
    // The 7s left in entries 0 and 26 add no step, so lookSteps does not read them as choices;
    // entries holding 0 add none either.
    EXPECT_EQ(lookSteps(makeUp, dressUp), expected);
}

TEST(PonyLookTest, ChosenItemsFollowTheEyesInTheirOrder) {
    std::array<int, 50> makeUp{};
    std::array<int, 50> dressUp{};
    Default_Look(makeUp, dressUp);
    makeUp[3] = 2;   // eye shadow
    makeUp[5] = 4;   // lipstick
    dressUp[1] = 1;  // crown
    dressUp[4] = 3;  // shoes
    dressUp[5] = 5;  // wings
    std::vector<std::string> shown;
    // An item gives one step for each of its parts: six for the eyes, two for eye shadow, one each
    // for lips and crown, four for shoes and two for wings, 16 in all. Comparing vectors checks
    // their order too.
    for (const SlotAlpha& step : lookSteps(makeUp, dressUp)) {
        EXPECT_EQ(step.alpha, 1.0f);
        shown.push_back(step.slot);
    }
    const std::vector<std::string> expected{"EyeBall_L_10",  "EyeBall_R_10",  "EyeLess_L_10",  "EyeLess_R_10",
                                            "EyeLiner_L_10", "EyeLiner_R_10", "EyeShadow_L_2", "EyeShadow_R_2",
                                            "Lips_4",        "Crown_1",       "Shoes_FL_3",    "Shoes_FR_3",
                                            "Shoes_BL_3",    "Shoes_BR_3",    "Wing_5",        "Wing_R_5"};
    EXPECT_EQ(shown, expected);
}

}  // namespace
