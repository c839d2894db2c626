#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace eng::test {

// A fresh folder on the real disk for a test's files, removed afterwards, and the log lines written meanwhile.
class TestFolder final {
public:
    TestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pony-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    ~TestFolder() {
        setLogSink({});
        std::filesystem::remove_all(m_path);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& relative) const { return (std::filesystem::path(m_path) / relative).string(); }
    // Writes the file (and its folders), replacing what was there; returns its full path.
    std::string write(const std::string& relative, const std::string& contents) const {
        const std::filesystem::path path = file(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
        return path.string();
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(file(relative), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }

    const std::vector<std::string>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    std::string m_path;
    std::vector<std::string> m_log;
};

}  // namespace eng::test
