/*
 * Looks the name up before reading, so that a missing file and malformed text get different log
 * lines. The parser's exceptions end here as a null json, which callers must be ready for.
 */
#include "engine/assets/JsonReader.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace eng {

nlohmann::json JsonReader::readFile(const std::string& filename) {
    FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(filename);
    if (path.empty()) {
        log("json: %s was not found in the asset search paths", filename.c_str());
        return nullptr;
    }
    try {
        return nlohmann::json::parse(files.getStringFromFile(path));
    } catch (const nlohmann::json::exception& error) {
        log("json: %s is malformed: %s", path.c_str(), error.what());
        return nullptr;
    }
}

}  // namespace eng
