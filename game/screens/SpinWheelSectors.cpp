/*
 * Turns the wheel's stop angle into a payout: the angle is folded to a whole number from 0 to 359,
 * which is then looked up in a table of ranges.
 */
#include "game/screens/SpinWheelSectors.h"

#include <array>

namespace {

// The first snap step is 48 degrees, the others 45: the wheel art is drawn to match.
constexpr std::array<SpinSector, 8> s_sectors{{
    {0, 45, 100, "100", 166, "0 to 45", "100 Ladus"},
    {46, 90, 80, "80", 214, "45 to 90", "80 Ladus"},
    {91, 135, 60, "60", 259, "90 to 135", "60 Ladus"},
    {136, 180, 50, "50", 304, "135 to 180", "50 Ladus"},
    {181, 225, 40, "40", 349, "180 to 225", "40  Ladus"},
    {226, 270, 30, "30", 394, "225 to 270", "30 Ladus"},
    {271, 315, 20, "20", 439, "270 to 315", "20 Ladus"},
    {316, 359, 10, "10", 484, "315 to 360", "10 Ladus"},
}};

}  // namespace

int spinDifference(float spinAngle) {
    const int d = static_cast<int>(spinAngle - 140.0f);
    // In C++ the remainder of a negative number is negative, hence the added 360: an angle of 100
    // gives -40, which becomes 320.
    return ((d % 360) + 360) % 360;
}

const SpinSector& spinSectorFor(int difference) {
    const int s = ((difference % 360) + 360) % 360;
    for (const SpinSector& sector : s_sectors) {
        if (s >= sector.firstDifference && s <= sector.lastDifference) return sector;
    }
    // The ranges cover 0 to 359 without a gap, so the loop finds a sector for each folded value
    // and this return only completes the function.
    return s_sectors.back();
}
