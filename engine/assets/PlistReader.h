#pragma once

#include "engine/assets/Value.h"

#include <string>
#include <string_view>

namespace eng {

// Reads XML property lists: dict, array, string, integer, real, true, false, date (kept as its text) and data
// (kept as its base64 text). A missing or malformed file gives one log line naming it and an empty result.
class PlistReader final {
public:
    // `filename` is found through FileUtils' search paths.
    static Value readFile(const std::string& filename);
    // Empty unless the file's top value is a dict (array).
    static ValueMap readValueMap(const std::string& filename);
    static ValueVector readValueVector(const std::string& filename);

    // Text already in memory; `sourceName` names it in the log.
    static Value parse(std::string_view xml, const std::string& sourceName);
};

}  // namespace eng
