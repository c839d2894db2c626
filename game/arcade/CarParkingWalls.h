#pragma once

#include <array>

// The six walls of the block puzzle's pen in each of its three art phases (1 the first puzzle, 2 the middle ones,
// 3 the story's last, with the mother outside). Positions are board points; a wall's box is centred on its picture
// and sized from the picture by its rule.

enum class CarParkingWallBox {
    TwoThirdsHigh,   // w x 2h/3
    Full,            // w x h
    FifteenShorter,  // w x (h - 15)
};

struct CarParkingWall {
    const char* picture;
    float x;
    float y;
    bool mirrored;  // left to right
    int tag;
    CarParkingWallBox box;
};

enum class CarParkingWallPlace { LeftLower, LeftUpper, RightLower, RightUpper, Top, Bottom };
inline constexpr int kCarParkingWallCount = 6;

// Phases outside 1..3 give phase 1. In the order of CarParkingWallPlace.
const std::array<CarParkingWall, kCarParkingWallCount>& carParkingWalls(int phase);

struct CarParkingBoxSize {
    float width;
    float height;
};
// The box of a wall whose picture is width x height points.
CarParkingBoxSize carParkingWallBox(CarParkingWallBox rule, float width, float height);
