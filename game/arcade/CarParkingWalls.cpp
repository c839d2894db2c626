/*
 * Holds the pen's walls as one constant table per phase and turns a wall's box rule into a size. A
 * caller takes the table for its phase, then passes an entry's rule with the picture's size to get
 * the box. The tables last as long as the program, so the returned reference stays valid.
 */
#include "game/arcade/CarParkingWalls.h"

namespace {

using Box = CarParkingWallBox;

constexpr int kSideTag = 1;
constexpr int kFrameTag = 21;
// Top and bottom walls: their pictures carry 15 points of grass beyond the box.
constexpr float kTopBottomGrass = 15.0f;

constexpr CarParkingWall kTop{"TesetUp.png", 515.0f, 688.0f, false, kFrameTag, Box::FifteenShorter};
constexpr CarParkingWall kBottom{"TesetDown.png", 515.0f, 87.0f, false, kFrameTag, Box::FifteenShorter};

constexpr std::array<CarParkingWall, kCarParkingWallCount> kPhaseOne = {{
    {"TesetLeft_down.png", 216.0f, 259.0f, false, kSideTag, Box::TwoThirdsHigh},
    {"TesetLeft_up.png", 216.0f, 562.0f, false, kSideTag, Box::TwoThirdsHigh},
    {"TesetRightDown.png", 972.0f, 259.0f, false, kFrameTag, Box::Full},
    {"TesetRightUp.png", 970.0f, 566.0f, false, kFrameTag, Box::Full},
    kTop,
    kBottom,
}};

// The right-hand pictures serve on the left too, mirrored and centred at x 53 instead of 216,
// which leaves the pieces more room.
constexpr std::array<CarParkingWall, kCarParkingWallCount> kPhaseTwo = {{
    {"TesetRightDown.png", 53.0f, 259.0f, true, kSideTag, Box::TwoThirdsHigh},
    {"TesetRightUp.png", 53.0f, 566.0f, true, kSideTag, Box::TwoThirdsHigh},
    {"TesetRightDown.png", 972.0f, 259.0f, false, kFrameTag, Box::Full},
    {"TesetRightUp.png", 970.0f, 566.0f, false, kFrameTag, Box::Full},
    kTop,
    kBottom,
}};

// The right side moves in from about x 970 to 814 and wears the left-hand pictures, here with full
// boxes.
constexpr std::array<CarParkingWall, kCarParkingWallCount> kPhaseThree = {{
    {"TesetRightDown.png", 53.0f, 259.0f, true, kSideTag, Box::TwoThirdsHigh},
    {"TesetRightUp.png", 53.0f, 566.0f, true, kSideTag, Box::TwoThirdsHigh},
    {"TesetLeft_down.png", 814.0f, 259.0f, false, kFrameTag, Box::Full},
    {"TesetLeft_up.png", 814.0f, 556.0f, false, kFrameTag, Box::Full},
    kTop,
    kBottom,
}};

}  // namespace

const std::array<CarParkingWall, kCarParkingWallCount>& carParkingWalls(int phase) {
    if (phase == 2) {
        return kPhaseTwo;
    }
    if (phase == 3) {
        return kPhaseThree;
    }
    return kPhaseOne;
}

CarParkingBoxSize carParkingWallBox(CarParkingWallBox rule, float width, float height) {
    switch (rule) {
        case Box::TwoThirdsHigh:
            // A picture 300 points high gets a box of 200, centred, so 50 points at each end stay
            // open.
            return {width, height * 2.0f / 3.0f};
        case Box::FifteenShorter:
            return {width, height - kTopBottomGrass};
        case Box::Full:
            break;
    }
    return {width, height};
}
