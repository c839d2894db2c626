/*
 * Finds a car kind by exact, case-sensitive name; an unknown name gives null.
 */
#include "game/arcade/CarParking_Board.h"

#include <cstring>

const CarParking_CarKind* carParkingCarKind(const char* name) {
    for (const CarParking_CarKind& kind : kCarParkingCarKinds) {
        if (std::strcmp(kind.name, name) == 0) {
            return &kind;
        }
    }
    return nullptr;
}
