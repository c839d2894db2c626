/*
 * Gives a test its own folder under the system's temporary directory and gathers log lines for as
 * long as the object lives.
 */
#pragma once

#include "engine/core/Log.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng::test {

// A fresh folder for a test's files, removed afterwards, and the log lines written meanwhile.
class AssetTestFolder final {
public:
    AssetTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pony-assets-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, so it needs a writable string.
        m_path = mkdtemp(pattern.data());
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    ~AssetTestFolder() {
        // The sink holds this object's address, so it is taken away before m_log is destroyed.
        setLogSink({});
        std::filesystem::remove_all(m_path);
    }
    // A copy would remove the same folder a second time.
    AssetTestFolder(const AssetTestFolder&) = delete;
    AssetTestFolder& operator=(const AssetTestFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string write(const std::string& relative, const std::string& contents) const {
        std::filesystem::path file = std::filesystem::path(m_path) / relative;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, so the contents are written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << contents;
        return file.string();
    }
    const std::vector<std::string>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    std::string m_path;
    std::vector<std::string> m_log;
};

}  // namespace eng::test
