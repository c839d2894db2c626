#pragma once

#include <string>
#include <vector>

// A numbered family of the pony skeleton's slots: variant v (1..variants) is the slot named by the format with v
// in place of its "%d". The game shows a slot by setting its colour alpha to 1 and hides it with 0.
struct Slot_Family {
    const char* format;
    int variants;
};

// The slot name of a variant: "Crown_%d" with 3 gives "Crown_3".
std::string slotName(const char* format, int variant);

// Bath spots.
inline constexpr Slot_Family kWaterDrops{"water_drop_%d", 18};
inline constexpr Slot_Family kSoapFoam{"Shop_%d", 16};
inline constexpr Slot_Family kShampooFoam{"shampoo_%d", 12};
inline constexpr Slot_Family kCoatDirt{"Dust_%d", 6};
inline constexpr Slot_Family kManeDirt{"Dust_Hair_%d", 3};
// Make-up.
inline constexpr Slot_Family kEyeLinerL{"EyeLiner_L_%d", 11};
inline constexpr Slot_Family kEyeLinerR{"EyeLiner_R_%d", 11};
inline constexpr Slot_Family kEyeLashesL{"EyeLess_L_%d", 11};
inline constexpr Slot_Family kEyeLashesR{"EyeLess_R_%d", 11};
inline constexpr Slot_Family kEyeShadowL{"EyeShadow_L_%d", 10};
inline constexpr Slot_Family kEyeShadowR{"EyeShadow_R_%d", 10};
inline constexpr Slot_Family kBlush{"Blush_%d", 10};
inline constexpr Slot_Family kLips{"Lips_%d", 11};
inline constexpr Slot_Family kEyeBallL{"EyeBall_L_%d", 10};
inline constexpr Slot_Family kEyeBallR{"EyeBall_R_%d", 10};
// Dress-up.
inline constexpr Slot_Family kCrown{"Crown_%d", 5};
inline constexpr Slot_Family kDress{"Dress_%d", 5};
inline constexpr Slot_Family kNecklace{"Necklesh_%d", 5};
inline constexpr Slot_Family kShoesFrontLeft{"Shoes_FL_%d", 5};
inline constexpr Slot_Family kShoesFrontRight{"Shoes_FR_%d", 5};
inline constexpr Slot_Family kShoesBackLeft{"Shoes_BL_%d", 5};
inline constexpr Slot_Family kShoesBackRight{"Shoes_BR_%d", 5};
inline constexpr Slot_Family kWing{"Wing_%d", 5};
inline constexpr Slot_Family kWingR{"Wing_R_%d", 5};

// The unadorned eyes (eyeballs, eyelashes, eyeliner) and the sad face (eyelashes, eyeliner, lips).
inline constexpr int kPlainFace = 10;
inline constexpr int kSadFace = 11;

// Every family above, in this order.
const std::vector<Slot_Family>& allSlotFamilies();
