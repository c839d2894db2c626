#pragma once

#include "engine/storage/FileSystem.h"
#include "engine/storage/SettingValues.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace eng {

// The player's key-value store: bool, int, float, double and string values by key.
//
// Reads and writes touch only memory; flush() saves the whole store in one atomic step, so that a crash at any
// moment leaves the store of the last flush or of this one on disk, never a mix or a broken file. The file before
// the last flush is kept as a last good copy; a store file that is damaged when it is opened is logged and replaced
// by that copy. For the game thread only.
//
// Files in the store's folder: "settings.dat" (the store), "settings.bak" (the last good copy) and
// "settings.tmp" (a save in progress, never read).
class Settings final {
public:
    // The game's store in FileUtils' writable path, opened on first use.
    static Settings& getInstance();
    // Drops the game's store; the next getInstance opens it again from the writable path of that moment.
    static void resetInstance();

    // Opens the store kept in `directory` through `fileSystem` (the real disk when null).
    explicit Settings(const std::string& directory, std::shared_ptr<FileSystem> fileSystem = nullptr);

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A missing key gives the default. A key stored with another type is converted where that is meaningful
    // (int 1 reads as bool true, "12" as int 12); otherwise the default is given and the key logged once.
    bool getBool(std::string_view key, bool defaultValue = false) const;
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    double getDouble(std::string_view key, double defaultValue = 0.0) const;
    std::string getString(std::string_view key, const std::string& defaultValue = {}) const;

    // Whether the key holds a value of any type.
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // The key takes the new value and its type. A key that is not valid UTF-8 could not be saved as it is: it is
    // refused with a log line, so that every flush that reports success reads back as it was set.
    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, const std::string& value);

    // Saves the store when it changed since the last save. False, with one log line, when the save failed: the store
    // on disk then stays as it was, the values in memory stay as set, and the next flush tries again.
    bool flush();

    const std::string& getFilePath() const { return m_storePath; }

    static constexpr const char* STORE_FILE = "settings.dat";
    static constexpr const char* BACKUP_FILE = "settings.bak";
    static constexpr const char* TEMPORARY_FILE = "settings.tmp";

private:
    void load();
    bool save();
    void set(std::string_view key, SettingValue value);
    const SettingValue* find(std::string_view key) const;
    void reportMismatch(std::string_view key, const char* wanted) const;

    std::shared_ptr<FileSystem> m_fileSystem;
    std::string m_directory;
    std::string m_storePath;
    std::string m_backupPath;
    std::string m_temporaryPath;
    SettingValues m_values;
    bool m_dirty = false;
    // The store file is one this store loaded whole or wrote itself, so it may become the last good copy.
    bool m_storeFileIsGood = false;
    mutable std::unordered_set<std::string> m_reportedKeys;
};

}  // namespace eng
