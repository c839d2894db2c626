#pragma once

#include "engine/assets/Value.h"
#include "engine/fx/ParticleConfig.h"

#include <optional>
#include <string>

namespace eng {

// Reads the common particle .plist description. Bad data never stops the game: a missing key the system cannot do
// without, or a value out of range, is logged with the file and the key and replaced by a safe default.
class ParticleConfigReader final {
public:
    // Finds `fileName` through FileUtils and reads it; nothing (and a log line) when it is missing or not a plist.
    static std::optional<ParticleConfig> readFile(const std::string& fileName);
    // Reads an already parsed root dictionary; `fileName` only names it in the log.
    static ParticleConfig read(const ValueMap& root, const std::string& fileName);
};

}  // namespace eng
