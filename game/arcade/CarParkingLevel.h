#pragma once

#include <string>
#include <vector>

#include "engine/assets/Value.h"

// One layout of the block puzzle as the level file "CarParkingData.plist" holds it. Positions are the centres of
// the pieces in board points.
//
// The file's root dictionary has one entry "Level<n>" per puzzle number n:
//   "TotalNumberOfCar", "TotalVerticleCars", "TotalHorizontalCars", "MainCarPosX", "MainCarPosY" (integers),
//   "VerticalCars" and "HorizonalCars" (dictionaries of "Car1".."Car<count>", each with "Name" (string), "Tag",
//   "PosX", "PosY" and "FlipY" (vertical) or "FlipX" (horizontal), all integers).
// The key spellings are the file's own.

struct CarParkingCar {
    std::string name;  // prefix of the picture "<name>_<k>.png"
    int tag = 0;       // kept, used for nothing
    int x = 0;
    int y = 0;
    int flip = 0;  // non-zero mirrors the picture along the car's axis of sliding
};

struct CarParkingLevel {
    int totalNumberOfCar = 0;  // kept, used for nothing
    int mainCarX = 0;
    int mainCarY = 0;
    std::vector<CarParkingCar> vertical;    // slide up and down; at most kCarParkingMaxCarsPerAxis
    std::vector<CarParkingCar> horizontal;  // slide left and right
};

inline constexpr int kCarParkingMaxCarsPerAxis = 10;
inline constexpr const char* kCarParkingDataFile = "CarParkingData.plist";

// "Level<n>".
std::string carParkingLevelKey(int number);

// The level of that number from the file's root dictionary. Whatever is missing or of the wrong type is listed in
// `problems` (one line each: where in the file, and what was expected) and replaced by a safe default: a missing
// level is the pony alone at its default start, a missing count has no cars, a count above the limit is cut to it,
// and a car without its name or a place inside the 1024 x 768 design space is left out.
CarParkingLevel readCarParkingLevel(const eng::ValueMap& root, int number, std::vector<std::string>& problems);
