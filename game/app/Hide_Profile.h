#pragma once

#include <vector>

#include "game/app/SlotAlpha.h"
#include "game/app/Slot_Family.h"

// How a scene sets up a freshly created pony's slots (Hide_Character_Slot): which variants of which families it
// hides, and what it shows afterwards. Families and variants a profile does not name keep their setup colour.
enum class Hide_Profile {
    Home_Profile,           // Main_Screen, Level_Screen: plain face, wings variant 3
    Stable_Profile,         // Stable_Clean_View: plain face
    Runner_Profile,         // Race_View, Jump_View, Flappy_Pony: plain face, wing variant 5 left as set up
    Hidden_Object_Profile,  // Hidden_Object: plain face, wing 5 and lips 11 left as set up
    Cake_Profile,           // CakeMaking_View, Memory_Match: plain face with its lashes and liner shown
    Look_Profile,           // Makeup_View, Dressup_View: everything hidden; the look is shown after it
    Bath_Profile,           // Bath_View: eyeball 10, lashes, liner and lips 1 and the coat dirt left as set up
};

// Variants first..last of a family.
struct HiddenRange {
    Slot_Family family;
    int first;
    int last;
};

struct HideProfileRow {
    std::vector<HiddenRange> hidden;
    std::vector<SlotAlpha> shownEachPass;  // after the hides of every pass of the loop
    std::vector<SlotAlpha> shownAfter;     // once, after the loop
};

const HideProfileRow& hideProfileRow(Hide_Profile profile);

// The steps of Hide_Character_Slot in their order: for variant i = 1..18, every family of the profile whose range
// holds i hides its variant i, then the slots shown in every pass; after the loop, the slots shown once.
std::vector<SlotAlpha> hideCharacterSlotSteps(Hide_Profile profile);
