#pragma once

#include <array>

// The block puzzle's pen and its pieces, shared by the scene, the level checks and the art.
//
// Board space: design points of the puzzle's board layer (origin bottom left, y up). The pen is a grid of 6 x 6
// cells of 88 points; its walls are pictures whose boxes close every row on both sides except the exit row, which
// is open on the right (the way out) and on the left (the way in). A piece's picture fills its cells exactly and its
// box is one point smaller, so neighbours may touch.

inline constexpr int kCarParkingCell = 88;
inline constexpr int kCarParkingColumns = 6;
inline constexpr int kCarParkingRows = 6;
inline constexpr int kCarParkingLeft = 247;    // the pen's left edge
inline constexpr int kCarParkingBottom = 124;  // the pen's bottom edge
inline constexpr int kCarParkingExitRow = 3;   // counted from 0 at the bottom
inline constexpr int kCarParkingPonyCells = 2;
// The pony leaves the pen, and the puzzle is solved, once its centre reaches this x.
inline constexpr float kCarParkingSolvedX = 768.0f;
inline constexpr float kCarParkingPointsPerMetre = 32.0f;
// Where the pony starts when its level gives no place: the left end of the exit row.
inline constexpr int kCarParkingDefaultPonyX = kCarParkingLeft + kCarParkingCell;
inline constexpr int kCarParkingDefaultPonyY = kCarParkingBottom + kCarParkingExitRow * kCarParkingCell +
                                               kCarParkingCell / 2;

// A car's picture is "<name>_<k>.png" for k = 1..4; its kind says which way it slides and how many cells it fills.
struct CarParkingCarKind {
    const char* name;
    bool horizontal;
    int cells;
};

inline constexpr std::array<CarParkingCarKind, 10> kCarParkingCarKinds = {{
    {"Car_Buggy_H", true, 2},
    {"Car_Beetle_H", true, 2},
    {"Car_Van_H", true, 2},
    {"Car_Truck_H", true, 3},
    {"Car_Bus_H", true, 3},
    {"Car_Buggy_V", false, 2},
    {"Car_Beetle_V", false, 2},
    {"Car_Van_V", false, 2},
    {"Car_Truck_V", false, 3},
    {"Car_Bus_V", false, 3},
}};
inline constexpr int kCarParkingCarVariants = 4;

// The kind of that name, or null.
const CarParkingCarKind* carParkingCarKind(const char* name);
