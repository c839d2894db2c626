#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace eng {

// Reads a JSON file found through FileUtils' search paths. A missing or malformed file gives one log line
// naming it and a null json.
class JsonReader final {
public:
    static nlohmann::json readFile(const std::string& filename);
};

}  // namespace eng
