/*
 * Spells out slot names from numbered families and lists the families for code that must visit
 * them all.
 */
#include "game/app/Slot_Family.h"

std::string slotName(const char* format, int variant) {
    std::string name(format);
    const std::string::size_type at = name.find("%d");
    if (at != std::string::npos) {
        // Two characters, the "%d", give way to the number; a format without it comes back
        // unchanged.
        name.replace(at, 2, std::to_string(variant));
    }
    return name;
}

const std::vector<Slot_Family>& allSlotFamilies() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Slot_Family> families{
        kWaterDrops,     kSoapFoam,        kShampooFoam,   kCoatDirt,       kManeDirt,   kEyeLinerL,
        kEyeLinerR,      kEyeLashesL,      kEyeLashesR,    kEyeShadowL,     kEyeShadowR, kBlush,
        kLips,           kEyeBallL,        kEyeBallR,      kCrown,          kDress,      kNecklace,
        kShoesFrontLeft, kShoesFrontRight, kShoesBackLeft, kShoesBackRight, kWing,       kWingR};
    return families;
}
