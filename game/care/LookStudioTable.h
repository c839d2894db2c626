#pragma once

#include <string>
#include <vector>

#include "game/app/SlotAlpha.h"
#include "game/app/Slot_Family.h"

// The make-up and dress-up scenes are one studio with two tables: the categories of items, what each item puts on
// the pony, where the lists sit and how the pony comes in. Nothing here needs the engine.
//
// Categories are numbered from 1, items within a category from 1. A category's button carries its number as tag, an
// item's button (and its video badge) 10 x category + item. Positions are design points of the scene layer or of the
// list's content; times are seconds.

enum class LookKind { MakeUp, DressUp };

struct LookPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct LookCategory {
    const char* icon;                   // the category button's picture
    const char* listPrefix;             // thumbnails are "<listPrefix>_<category>_<item>.png"
    std::vector<Slot_Family> families;  // set in this order
    // Shown again when the worn item is taken off (the plain face), or 0: taking it off hides the whole family.
    int plainVariant;
    float itemGap;               // between item buttons, beyond their height
    LookPoint itemListPosition;  // in the side panel
};

struct LookStudioTable {
    LookKind kind;
    const char* background;
    const char* unlockKeyFormat;  // bool keys "<format>" filled with category and item: true = free to use
    int itemCount;                // items per category
    int variantCount;             // variants hidden before one is shown, and on removal
    std::vector<LookCategory> categories;

    // The pony: where it waits off screen, its scale and first animation, and its way in at Start_Effect (a move by
    // an offset, or a move to a point), after which its idle loop starts.
    LookPoint ponyStart;
    float ponyScale;
    const char* ponyAnimation;
    bool hasShadow;
    bool ponyMovesTo;
    LookPoint ponyMove;
    float ponyMoveSeconds;

    // The category list in the main panel: factors of the first category button's width W and height H.
    LookPoint categoryListPosition;
    float categoryViewWidth;      // x W
    float categoryViewHeight;     // points
    float categoryContentWidth;   // x W
    float categoryContentHeight;  // x H
    float categoryFirstDrop;      // the first button sits this much lower than half its height below the top
    float categoryX;              // added to half a button's width
    float categoryGap;            // between buttons, beyond their height
    float backdropRise;           // the round backdrop sits this far above the next button's row

    // Each category's item list in the side panel: factors of its first item's width W and height H.
    float itemViewWidth;      // x W
    float itemViewHeight;     // points
    float itemContentWidth;   // x W
    float itemContentHeight;  // x H
};

const LookStudioTable& makeupTable();
const LookStudioTable& dressupTable();

int categoryCount(const LookStudioTable& table);
const LookCategory& lookCategory(const LookStudioTable& table, int category);

// Tags: 1..categoryCount for category buttons, 10 c + n for item n of category c.
int itemTag(int category, int item);
bool isCategoryTag(const LookStudioTable& table, int tag);
bool isItemTag(const LookStudioTable& table, int tag);

std::string unlockKey(const LookStudioTable& table, int category, int item);
std::string thumbnailName(const LookStudioTable& table, int category, int item);
// "EyeLiner_L_%d" gives "EyeLiner_L_".
std::string slotPrefix(const Slot_Family& family);

// The item a category's look entry wears, 0 when it holds none (nothing, or the plain face).
int wornFromLook(const LookStudioTable& table, int entry);

// What a tap on item n does: an unlocked item is put on, or taken off when it is the one worn; a locked one asks
// for a rewarded video.
enum class ItemTap { PutOn, TakeOff, AskForVideo };
ItemTap itemTapAction(bool itemFree, int item, int wornItem);

// Hiding variants 1..count of the family named by its prefix ("Lips_").
std::vector<SlotAlpha> hideFamilySteps(const std::string& prefix, int count);

// The look entry once the worn item of the category is taken off: the plain variant or 0.
int lookEntryAfterTakeOff(const LookStudioTable& table, int category);

// Whether every category's flag (entries 1..categoryCount) is set.
bool allCategoriesTried(const LookStudioTable& table, const std::vector<int>& tried);
