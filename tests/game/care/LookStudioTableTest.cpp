// The studio's tables and rules without the engine: tags, stored keys and thumbnails, what an item tap does, what
// a removal leaves in the look, and when every category counts as tried.
#include "game/care/LookStudioTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The row refers to its table instead of copying it, so the table must outlive the row.
struct NameCase {
    const LookStudioTable& table;
    int category;
    int item;
    const char* key;
    const char* thumbnail;
};

TEST(LookStudioTableTest, KeysAndThumbnailsAreNamedByCategoryAndItem) {
    const std::vector<NameCase> cases{
        {makeupTable(), 1, 1, "MakeupTool_Unlock_1_1", "MV_EYELINER_1_1.png"},
        {makeupTable(), 3, 9, "MakeupTool_Unlock_3_9", "MV_EYESHADOW_3_9.png"},
        {makeupTable(), 6, 4, "MakeupTool_Unlock_6_4", "MV_EYEBALL_6_4.png"},
        {dressupTable(), 3, 2, "DressupTool_Unlock_3_2", "DV_NACKLACE_3_2.png"},
        {dressupTable(), 4, 5, "DressupTool_Unlock_4_5", "DV_SHOOES_4_5.png"},
    };
    for (const NameCase& c : cases) {
        // Unlocks are stored under this exact text. A changed spelling would make items the child
        // has already unlocked count as locked.
        EXPECT_EQ(unlockKey(c.table, c.category, c.item), c.key);
        EXPECT_EQ(thumbnailName(c.table, c.category, c.item), c.thumbnail);
    }
}

TEST(LookStudioTableTest, TagsTellCategoryButtonsFromItemButtons) {
    const LookStudioTable& makeup = makeupTable();
    const LookStudioTable& dressup = dressupTable();
    // The category is the tens digit and the item the ones digit: 6 * 10 + 9 = 69. That leaves
    // room for nine items in a category.
    EXPECT_EQ(itemTag(6, 9), 69);
    for (int tag : {1, 6}) {
        EXPECT_TRUE(isCategoryTag(makeup, tag));
    }
    // 0 and 7 lie on either side of the six categories, and 11 already belongs to an item.
    for (int tag : {0, 7, 11}) {
        EXPECT_FALSE(isCategoryTag(makeup, tag));
    }
    EXPECT_FALSE(isCategoryTag(dressup, 6));
    for (int tag : {11, 19, 61, 69}) {
        EXPECT_TRUE(isItemTag(makeup, tag)) << tag;
    }
    // 10 and 20 would be item 0, 71 names a seventh category, and 5 has no category digit.
    for (int tag : {10, 20, 71, 5}) {
        EXPECT_FALSE(isItemTag(makeup, tag)) << tag;
    }
    EXPECT_TRUE(isItemTag(dressup, 55));
    // The dress-up table stops at five by five: 16 and 56 ask for a sixth item, 61 for a sixth
    // category.
    for (int tag : {16, 56, 61}) {
        EXPECT_FALSE(isItemTag(dressup, tag)) << tag;
    }
}

TEST(LookStudioTableTest, CategoriesSetTheirFamiliesInOrder) {
    const LookStudioTable& makeup = makeupTable();
    ASSERT_EQ(categoryCount(makeup), 6);
    // Categories count from 1 but families from 0, so this is the first family of the second
    // category.
    EXPECT_STREQ(lookCategory(makeup, 2).families[0].format, "EyeLess_R_%d");
    EXPECT_STREQ(lookCategory(makeup, 2).families[1].format, "EyeLess_L_%d");
    EXPECT_EQ(lookCategory(makeup, 4).families.size(), 1u);
    const LookStudioTable& dressup = dressupTable();
    ASSERT_EQ(categoryCount(dressup), 5);
    std::vector<std::string> shoes;
    for (const Slot_Family& family : lookCategory(dressup, 4).families) {
        shoes.push_back(slotPrefix(family));
    }
    EXPECT_EQ(shoes, (std::vector<std::string>{"Shoes_FL_", "Shoes_FR_", "Shoes_BL_", "Shoes_BR_"}));
    EXPECT_EQ(slotPrefix(lookCategory(dressup, 5).families[1]), "Wing_R_");
}

TEST(LookStudioTableTest, AnItemTapPutsOnTakesOffOrAsksForAVideo) {
    // A worn value of 0 means that nothing is on. The last row shows that the lock is looked at
    // first: a locked item asks for a video even when it is the one worn.
    struct Case {
        bool free;
        int item;
        int worn;
        ItemTap action;
    };
    const std::vector<Case> cases{
        {true, 2, 0, ItemTap::PutOn},        {true, 2, 3, ItemTap::PutOn},        {true, 3, 3, ItemTap::TakeOff},
        {false, 5, 0, ItemTap::AskForVideo}, {false, 5, 5, ItemTap::AskForVideo},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemTapAction(c.free, c.item, c.worn), c.action) << c.item << " worn " << c.worn;
    }
}

TEST(LookStudioTableTest, TheLookEntryNamesTheWornItemAndRemovalLeavesThePlainFaceOrNothing) {
    const LookStudioTable& makeup = makeupTable();
    const LookStudioTable& dressup = dressupTable();
    EXPECT_EQ(wornFromLook(makeup, 0), 0);
    // Entry 10 is the plain make-up variant, which is drawn on the pony but is no item, so it
    // reads as nothing worn. For dress-up 7 is past the five items and reads the same.
    EXPECT_EQ(wornFromLook(makeup, 10), 0);
    EXPECT_EQ(wornFromLook(makeup, 9), 9);
    EXPECT_EQ(wornFromLook(dressup, 5), 5);
    EXPECT_EQ(wornFromLook(dressup, 7), 0);
    // Indexed by category - 1. Categories 1, 2 and 6 (liner, lashes, eyeballs) go back to plain
    // variant 10, while shadow, blush and lips can be absent and go to 0.
    const std::vector<int> plain{10, 10, 0, 0, 0, 10};
    for (int category = 1; category <= 6; ++category) {
        EXPECT_EQ(lookEntryAfterTakeOff(makeup, category), plain[static_cast<size_t>(category - 1)]) << category;
    }
    for (int category = 1; category <= 5; ++category) {
        EXPECT_EQ(lookEntryAfterTakeOff(dressup, category), 0);
    }
}

TEST(LookStudioTableTest, HidingAFamilyHidesVariantsOneToCount) {
    const std::vector<SlotAlpha> steps = hideFamilySteps("Lips_", 10);
    // The count is inclusive and starts at 1, so variant 10, the plain one in some families, is
    // hidden along with the nine items.
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps.front(), (SlotAlpha{"Lips_1", 0.0f}));
    EXPECT_EQ(steps.back(), (SlotAlpha{"Lips_10", 0.0f}));
}

TEST(LookStudioTableTest, EveryCategoryMustBeTriedEntriesOneOn) {
    const LookStudioTable& dressup = dressupTable();
    EXPECT_TRUE(allCategoriesTried(dressup, {0, 1, 1, 1, 1, 1}));
    // Entry 0 is ignored, so a 1 there does not make up for category 5 being untried.
    EXPECT_FALSE(allCategoriesTried(dressup, {1, 1, 1, 1, 1, 0}));
    // A list too short to hold an entry for each category counts as not finished. The next line
    // does the same for make-up, which needs seven entries and gets six.
    EXPECT_FALSE(allCategoriesTried(dressup, {0, 1, 1}));
    EXPECT_FALSE(allCategoriesTried(makeupTable(), {0, 1, 1, 1, 1, 1}));
}

}  // namespace
