#pragma once

#include "engine/storage/FileSystem.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng::test {

// A disk in memory that can fail or die at any step of a save and then show what a power cut at that moment could
// leave behind. Files live in one flat namespace of full paths; folders always exist.
//
// Model: written data reaches the disk only through syncFile; created, renamed and removed names reach it only
// through syncDirectory, in the order they were made. A power cut keeps any prefix of the unsynced name changes
// and, of each unsynced file, nothing, half or all of its new data.
class MemoryFileSystem final : public FileSystem {
public:
    enum class TornWrites { KeepNothing, KeepHalf, KeepAll };

    std::error_code readFile(const std::string& path, std::string& contents) override;
    std::error_code writeFile(const std::string& path, std::string_view contents) override;
    std::error_code syncFile(const std::string& path) override;
    std::error_code renameFile(const std::string& from, const std::string& to) override;
    std::error_code removeFile(const std::string& path) override;
    std::error_code syncDirectory(const std::string& path) override;
    std::error_code makeDirectories(const std::string& path) override;

    // The call that changes the disk with this number (counted from 0) fails with `error`. With `dies`, the process
    // dies there: a write in progress leaves half its data, and every later call fails too.
    void failAt(int call, std::error_code error, bool dies);
    void stopFailing();
    // Calls that changed, or tried to change, the disk so far.
    int changingCalls() const { return m_changingCalls; }
    size_t unsyncedNameChanges() const { return m_pendingNames.size(); }

    // A copy of the disk as it could be found after a power cut now: the first `keptNameChanges` unsynced name
    // changes and, of unsynced data, what `torn` says.
    std::shared_ptr<MemoryFileSystem> afterPowerCut(TornWrites torn, size_t keptNameChanges) const;

    // Direct access to the files as the process sees them.
    std::optional<std::string> contents(const std::string& path) const;
    void put(const std::string& path, const std::string& contents);

private:
    struct Inode {
        std::string data;
        std::string durableData;
        bool synced = false;
    };
    using Names = std::map<std::string, std::shared_ptr<Inode>>;
    struct NameChange {
        std::string from;  // empty when a file is created
        std::string to;    // empty when a file is removed
        std::shared_ptr<Inode> inode;
    };

    // Whether the next changing call goes ahead; counts it.
    std::error_code admit();
    static void apply(Names& names, const NameChange& change);

    Names m_names;
    Names m_durableNames;
    std::vector<NameChange> m_pendingNames;
    int m_changingCalls = 0;
    int m_failAt = -1;
    std::error_code m_failure;
    bool m_dies = false;
    bool m_dead = false;
};

}  // namespace eng::test
