#pragma once

#include <span>
#include <vector>

#include "game/app/SlotAlpha.h"

// The pony's look: the make-up array (entries 1..6: eyeliner, eyelashes, eye shadow, blush, lipstick, eyeballs)
// and the dress-up array (entries 1..5: crown, dress, necklace, shoes, wings) of 50 entries each. A value is the
// chosen variant of the family, 0 none; 10 in make-up entries 1, 2 and 6 is the plain face.
using LookArray = std::span<int, 50>;
using ConstLookArray = std::span<const int, 50>;

// Plain eyes, no make-up, no accessories: entries 1..25 of both arrays zeroed, then make-up 1, 2 and 6 set to 10.
void Default_Look(LookArray makeUp, LookArray dressUp);
// The same on Tool_Selected_Maintain and Tool_Selected_Maintain_DV (start-up and every home-screen build).
void Default_Look();

// What Maintain_MakeUp_DressUp shows after Look_Profile: the eyeballs, eyelashes and eyeliner always, then eye
// shadow, blush, lips, crown, dress, necklace, shoes and wings when their entry is not 0.
std::vector<SlotAlpha> lookSteps(ConstLookArray makeUp, ConstLookArray dressUp);
