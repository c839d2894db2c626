/*
 * Fills the two tables that make one studio the make-up or the dress-up scene, and answers the
 * studio's questions about tags, names, worn items and taps from a table and a few numbers. Each
 * table is a function-local static, built on the first call and then handed out by reference, so a
 * studio can keep that reference. Nothing here stores play state: the caller passes in what is
 * worn or tried and acts on the answer.
 */
#include "game/care/LookStudioTable.h"

#include <cstdio>
#include <utility>

#include "game/app/StoredKeys.h"

namespace {

LookCategory makeup(const char* icon, const char* prefix, std::vector<Slot_Family> families, int plain, float gap) {
    return {icon, prefix, std::move(families), plain, gap, {175.0f, 129.0f}};
}

// No plain variant and no extra gap: taking an item off hides the whole family, and only the
// list's x differs between categories.
LookCategory dressup(const char* icon, const char* prefix, std::vector<Slot_Family> families, float listX) {
    return {icon, prefix, std::move(families), 0, 0.0f, {listX, 129.0f}};
}

}  // namespace

const LookStudioTable& makeupTable() {
    // The values fill LookStudioTable by position, so they must stay in field order; two swapped
    // floats would still compile. Hiding covers 10 variants for 9 items, so variant 10, which no
    // item button selects, is hidden too. The pony's move is an offset here: 1750 - 700 brings it
    // to x 1050.
    static const LookStudioTable table{
        LookKind::MakeUp,
        "MV_BG.png",
        kMakeupToolUnlockKey,
        9,
        10,
        {
            makeup("MV_EYELINER.png", "MV_EYELINER", {kEyeLinerL, kEyeLinerR}, kPlainFace, 10.0f),
            makeup("MV_EYELASH.png", "MV_EYELASH", {kEyeLashesR, kEyeLashesL}, kPlainFace, 0.0f),
            makeup("MV_EYESHADOW.png", "MV_EYESHADOW", {kEyeShadowL, kEyeShadowR}, 0, 0.0f),
            makeup("MV_BLUSH.png", "MV_BLUSH", {kBlush}, 0, 10.0f),
            makeup("MV_LIPSTICK.png", "MV_LIPSTICK", {kLips}, 0, 0.0f),
            makeup("MV_EYEBALL.png", "MV_EYEBALL", {kEyeBallL, kEyeBallR}, kPlainFace, 10.0f),
        },
        {1750.0f, -370.0f},
        1.5f,
        "Flay",
        false,
        false,
        {-700.0f, 0.0f},
        1.5f,
        {15.0f, 130.0f},
        1.2f,
        560.0f,
        1.2f,
        8.3f,
        0.0f,
        0.0f,
        50.0f,
        163.0f,
        1.4f,
        560.0f,
        1.2f,
        11.0f,
    };
    return table;
}

const LookStudioTable& dressupTable() {
    // Here ponyMovesTo is true, so (670, 100) is the end point itself, not an offset.
    static const LookStudioTable table{
        LookKind::DressUp,
        "DV_BG.png",
        kDressupToolUnlockKey,
        5,
        5,
        {
            dressup("DV_CROWN.png", "DV_CROWN", {kCrown}, 130.0f),
            dressup("DV_DRESS.png", "DV_DRESS", {kDress}, 150.0f),
            dressup("DV_NACKLACE.png", "DV_NACKLACE", {kNecklace}, 130.0f),
            dressup("DV_SHOOES.png", "DV_SHOOES", {kShoesFrontLeft, kShoesFrontRight, kShoesBackLeft, kShoesBackRight},
                    150.0f),
            dressup("DV_WING.png", "DV_WING", {kWing, kWingR}, 150.0f),
        },
        {1750.0f, 100.0f},
        0.9f,
        "Walk_2",
        true,
        true,
        {670.0f, 100.0f},
        4.0f,
        {14.0f, 114.0f},
        1.3f,
        540.0f,
        1.0f,
        6.0f,
        25.0f,
        15.0f,
        20.0f,
        105.0f,
        1.4f,
        560.0f,
        1.2f,
        5.0f,
    };
    return table;
}

int categoryCount(const LookStudioTable& table) {
    return static_cast<int>(table.categories.size());
}

const LookCategory& lookCategory(const LookStudioTable& table, int category) {
    // at() throws std::out_of_range for category 0 (none open yet) as well as for one past the
    // end, since 0 - 1 wraps to a huge index.
    return table.categories.at(static_cast<size_t>(category - 1));
}

int itemTag(int category, int item) {
    // Tags stay unique only while items are at most 9: item 10 of category 1 would give 20, which
    // reads back as category 2, item 0.
    return 10 * category + item;
}

bool isCategoryTag(const LookStudioTable& table, int tag) {
    return tag >= 1 && tag <= categoryCount(table);
}

bool isItemTag(const LookStudioTable& table, int tag) {
    // Tag 47 splits into category 4, item 7. A category button's tag such as 3 gives category 0
    // and is refused, as is 40 with its item 0.
    const int category = tag / 10;
    const int item = tag % 10;
    return category >= 1 && category <= categoryCount(table) && item >= 1 && item <= table.itemCount;
}

std::string unlockKey(const LookStudioTable& table, int category, int item) {
    return storedKey(table.unlockKeyFormat, category, item);
}

std::string thumbnailName(const LookStudioTable& table, int category, int item) {
    char name[64];
    // Category 3, item 7 of make-up gives "MV_EYESHADOW_3_7.png"; a name over 63 characters would
    // be cut off.
    std::snprintf(name, sizeof name, "%s_%d_%d.png", lookCategory(table, category).listPrefix, category, item);
    return name;
}

std::string slotPrefix(const Slot_Family& family) {
    const std::string format(family.format);
    // Cuts at the last %d; a format without one comes back whole, because rfind then returns npos.
    return format.substr(0, format.rfind("%d"));
}

int wornFromLook(const LookStudioTable& table, int entry) {
    return entry >= 1 && entry <= table.itemCount ? entry : 0;
}

ItemTap itemTapAction(bool itemFree, int item, int wornItem) {
    // The lock is tested first, so a locked item asks for the video even if it is the one worn.
    if (!itemFree) {
        return ItemTap::AskForVideo;
    }
    return item == wornItem ? ItemTap::TakeOff : ItemTap::PutOn;
}

std::vector<SlotAlpha> hideFamilySteps(const std::string& prefix, int count) {
    std::vector<SlotAlpha> steps;
    for (int variant = 1; variant <= count; ++variant) {
        steps.push_back({prefix + std::to_string(variant), 0.0f});
    }
    return steps;
}

int lookEntryAfterTakeOff(const LookStudioTable& table, int category) {
    return lookCategory(table, category).plainVariant;
}

bool allCategoriesTried(const LookStudioTable& table, const std::vector<int>& tried) {
    for (int category = 1; category <= categoryCount(table); ++category) {
        // A vector too short for a category counts as not tried, and entry 0 is never read.
        if (static_cast<size_t>(category) >= tried.size() || tried[static_cast<size_t>(category)] != 1) {
            return false;
        }
    }
    return true;
}
