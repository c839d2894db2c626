/*
 * Loads the critter fixtures for the skeleton tests and records log output. loadCritter reads the
 * JSON and binds it to the atlas from critterAtlas; both take their text from readFixture.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace eng::test {

// A file that cannot be opened gives an empty string, not an error here.
inline std::string readFixture(const std::string& name) {
    std::ifstream file(std::string(SKELETON_FIXTURES) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::shared_ptr<const Atlas> critterAtlas() {
    return Atlas::parse(readFixture("critter.atlas"), "critter.atlas");
}

inline std::shared_ptr<SkeletonData> loadCritter(float scale = 1.0f) {
    return SkeletonJson::read(readFixture("critter.json"), critterAtlas(), scale, "critter.json");
}

// Collects log lines while alive.
class LogCapture final {
public:
    LogCapture() {
        // The sink holds this object's address, so the object must not be copied and clears the
        // sink when it is destroyed.
        setLogSink([this](const std::string& line) { m_lines.push_back(line); });
    }
    ~LogCapture() { setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& part) const {
        for (const std::string& line : m_lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<std::string> m_lines;
};

}  // namespace eng::test
