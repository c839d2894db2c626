#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/arcade/CarParkingLevel.h"

// The block puzzle as a grid game: each piece slides along its own line of cells, the pony along the exit row,
// and the puzzle is solved once the pony stands at the right end of that row (from there it walks out).

struct CarParkingPiece {
    bool horizontal = true;
    int cells = 2;
    int line = 0;   // the row of a horizontal piece, the column of a vertical one (from 0, bottom left)
    int first = 0;  // the first cell it covers along its line
};

struct CarParkingGrid {
    std::vector<CarParkingPiece> pieces;  // the pony first
};

// The level on the pen's grid. Everything that keeps it from being a fair puzzle is listed in `problems`: a car of
// an unknown kind or on the wrong axis, a centre off the grid or outside the pen, pieces on the same cell, a car
// along the exit row, a pony off the exit row. Empty when there is none.
CarParkingGrid placeCarParkingLevel(const CarParkingLevel& level, std::vector<std::string>& problems);

// One move of a solution: the piece (its index in the grid) slides until its first cell is `first`.
struct CarParkingSlide {
    int piece = 0;
    int first = 0;
};

// A shortest solution: the fewest slides (one piece, any distance) that bring the pony to the exit, the pony's own
// last slide included; nothing when no sequence does. Looks at no more than `stateLimit` positions.
std::optional<std::vector<CarParkingSlide>> solveCarParking(const CarParkingGrid& grid, int stateLimit = 2'000'000);
