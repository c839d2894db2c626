/*
 * Gives a storage test its own folder under the system's temporary directory and collects the log
 * lines written while the object lives. The log sink is shared by the process, so use one instance
 * at a time.
 */
#pragma once

#include "engine/core/Log.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace eng::test {

// A fresh folder on the real disk for a store, removed afterwards, and the log lines written meanwhile.
class StorageTestFolder final {
public:
    StorageTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pony-settings-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        m_path = mkdtemp(pattern.data());
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    ~StorageTestFolder() {
        setLogSink({});
        std::filesystem::remove_all(m_path);
    }
    // The sink holds this object's address and the destructor deletes the folder, so a copy would
    // remove it under the original.
    StorageTestFolder(const StorageTestFolder&) = delete;
    StorageTestFolder& operator=(const StorageTestFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(file(name), std::ios::binary);
        std::ostringstream contents;
        contents << in.rdbuf();
        return contents.str();
    }
    void write(const std::string& name, const std::string& contents) const {
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << contents;
    }

    const std::vector<std::string>& log() const { return m_log; }
    void clearLog() { m_log.clear(); }

private:
    std::string m_path;
    std::vector<std::string> m_log;
};

}  // namespace eng::test
