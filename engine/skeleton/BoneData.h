#pragma once

#include <string>

#include "engine/skeleton/TransformMode.h"

namespace eng {

// A bone's setup pose. Lengths and positions in skeleton points (load scale applied), y up; angles in degrees
// counter-clockwise, as the export stores them.
struct BoneData {
    int index = 0;
    std::string name;
    int parentIndex = -1;  // -1 for the root
    float length = 0;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float shearX = 0;
    float shearY = 0;
    TransformMode transformMode = TransformMode::Normal;
};

}  // namespace eng
