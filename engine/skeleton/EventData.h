#pragma once

#include <string>

namespace eng {

// A named event of the skeleton with the default values its keys start from.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace eng
