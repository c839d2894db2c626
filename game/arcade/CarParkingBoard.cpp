/*
 * Looks up a car's kind by its exact name, case included, in the constant table.
 */
#include "game/arcade/CarParkingBoard.h"

#include <cstring>

// The name must not be null; the result points into the table and is not to be freed.
const CarParkingCarKind* carParkingCarKind(const char* name) {
    for (const CarParkingCarKind& kind : kCarParkingCarKinds) {
        if (std::strcmp(kind.name, name) == 0) {
            return &kind;
        }
    }
    return nullptr;
}
