/*
 * Keeps two name tables, one as the process sees it and one as the disk holds it, whose entries
 * share the same inodes. Changing calls first pass through admit, which counts them and injects
 * the planned failure, then alter the process's view and log name changes. syncFile makes an
 * inode's data durable and syncDirectory the names, while afterPowerCut combines durable state
 * with a chosen part of the rest into a new disk.
 */
#include "tests/engine/storage/MemoryFileSystem.h"

namespace eng::test {

// Once dead, calls fail without being counted. A failure without death happens once, because the
// counter then moves past m_failAt; -1 never matches a count.
std::error_code MemoryFileSystem::admit() {
    if (m_dead) return m_failure;
    const int call = m_changingCalls++;
    if (call != m_failAt) return {};
    if (m_dies) m_dead = true;
    return m_failure;
}

// The number counts from the object's creation, not from this call, so one that has already passed
// never fires.
void MemoryFileSystem::failAt(int call, std::error_code error, bool dies) {
    m_failAt = call;
    m_failure = error;
    m_dies = dies;
}

void MemoryFileSystem::stopFailing() {
    m_failAt = -1;
    m_dead = false;
}

// Erasing before inserting keeps a file that is renamed to its own name.
void MemoryFileSystem::apply(Names& names, const NameChange& change) {
    if (!change.from.empty()) names.erase(change.from);
    if (!change.to.empty()) names[change.to] = change.inode;
}

std::error_code MemoryFileSystem::readFile(const std::string& path, std::string& contents) {
    if (m_dead) return m_failure;
    auto found = m_names.find(path);
    if (found == m_names.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    contents = found->second->data;
    return {};
}

std::error_code MemoryFileSystem::writeFile(const std::string& path, std::string_view contents) {
    const bool wasDead = m_dead;
    std::error_code error = admit();
    // Only a process that dies in this very call goes on, to leave its partial write. A plain
    // failure, or a process dead before, changes nothing.
    if (error && (wasDead || !m_dead)) return error;
    auto found = m_names.find(path);
    if (found == m_names.end()) {
        auto inode = std::make_shared<Inode>();
        m_names[path] = inode;
        m_pendingNames.push_back({{}, path, inode});
        found = m_names.find(path);
    }
    // A process that dies in the middle of a write leaves part of it behind.
    found->second->data = error ? std::string(contents.substr(0, contents.size() / 2)) : std::string(contents);
    found->second->synced = false;
    return error;
}

std::error_code MemoryFileSystem::syncFile(const std::string& path) {
    if (std::error_code error = admit()) return error;
    auto found = m_names.find(path);
    if (found == m_names.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // This covers the data only: a new file's name can still be lost until syncDirectory.
    found->second->durableData = found->second->data;
    found->second->synced = true;
    return {};
}

std::error_code MemoryFileSystem::renameFile(const std::string& from, const std::string& to) {
    if (std::error_code error = admit()) return error;
    auto found = m_names.find(from);
    if (found == m_names.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    // The inode moves with its sync state, so renaming an unsynced new file can leave the new name
    // with empty or half data after a power cut.
    NameChange change{from, to, found->second};
    apply(m_names, change);
    m_pendingNames.push_back(std::move(change));
    return {};
}

std::error_code MemoryFileSystem::removeFile(const std::string& path) {
    if (std::error_code error = admit()) return error;
    auto found = m_names.find(path);
    if (found == m_names.end()) return std::make_error_code(std::errc::no_such_file_or_directory);
    NameChange change{path, {}, found->second};
    apply(m_names, change);
    m_pendingNames.push_back(std::move(change));
    return {};
}

std::error_code MemoryFileSystem::syncDirectory(const std::string&) {
    if (std::error_code error = admit()) return error;
    // The path is ignored: all names become durable together, and the copied table still shares
    // its inodes with the live one.
    m_durableNames = m_names;
    m_pendingNames.clear();
    return {};
}

std::error_code MemoryFileSystem::makeDirectories(const std::string&) {
    return admit();
}

std::shared_ptr<MemoryFileSystem> MemoryFileSystem::afterPowerCut(TornWrites torn, size_t keptNameChanges) const {
    Names names = m_durableNames;
    // Changes are replayed in order from the last synced names; a count beyond the list keeps them
    // all.
    for (size_t i = 0; i < keptNameChanges && i < m_pendingNames.size(); ++i) apply(names, m_pendingNames[i]);

    auto disk = std::make_shared<MemoryFileSystem>();
    for (const auto& [path, inode] : names) {
        std::string data = inode->durableData;
        // Synced files keep their durable data whatever torn says. For an unsynced one KeepNothing
        // leaves the older durable data, while KeepHalf takes the first half of the new data, 2 of
        // 5 bytes, with no old bytes after it.
        if (!inode->synced) {
            if (torn == TornWrites::KeepHalf) data = inode->data.substr(0, inode->data.size() / 2);
            if (torn == TornWrites::KeepAll) data = inode->data;
        }
        disk->put(path, data);
    }
    return disk;
}

std::optional<std::string> MemoryFileSystem::contents(const std::string& path) const {
    auto found = m_names.find(path);
    if (found == m_names.end()) return std::nullopt;
    return found->second->data;
}

// Stores a file as already durable in both data and name, bypassing admit, so it is not counted
// and works even after a death.
void MemoryFileSystem::put(const std::string& path, const std::string& contents) {
    auto inode = std::make_shared<Inode>(Inode{contents, contents, true});
    m_names[path] = inode;
    m_durableNames[path] = inode;
}

}  // namespace eng::test
