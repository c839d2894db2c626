/*
 * Turns bare asset names into paths and file contents, and keeps the folder for the player's
 * files. A lookup walks an ordered list of folders, each stored with a trailing '/' so that
 * joining is plain concatenation, and remembers its hits; the readers go through that lookup and
 * then load the file whole. One mutex guards the folders, the remembered hits and the names
 * already logged. It is not recursive, so loadSearchPathList leaves locking to its caller, and the
 * readers call the locking methods only while they do not hold it themselves.
 */
#include "engine/assets/FileUtils.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

const char* const SEARCH_PATH_LIST = "search_paths.txt";
const char* const DATA_FOLDER_NAME = "pony-care";
// Ten times the largest picture the game ships; a bigger "asset" (a huge sparse file) would exhaust the memory.
constexpr std::uintmax_t MAX_ASSET_BYTES = 64u << 20;

// "ui" becomes "ui/", while "ui/" and "/" stay as they are. Empty becomes "./", because a lone '/'
// would mean the file system's root.
std::string asFolder(std::string directory) {
    if (directory.empty()) return "./";
    if (directory.back() != '/') directory += '/';
    return directory;
}

std::string trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The error_code overload makes a missing file or a folder without access read as false instead of
// throwing.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

std::string defaultAssetRoot() {
    const char* fromEnvironment = std::getenv("PONY_ASSETS_DIR");
    // Taken without checking that the folder exists; an empty variable counts as unset.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
#ifdef PONY_DEFAULT_ASSETS_DIR
    // Used only where the folder exists, so a binary moved to another machine falls through to the
    // folder beside it.
    if (isDirectory(PONY_DEFAULT_ASSETS_DIR)) return PONY_DEFAULT_ASSETS_DIR;
#endif
    std::error_code error;
    // Linux's link to the running binary, which makes the result independent of the current
    // directory.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) return (executable.parent_path() / "assets").string();
    return "assets";
}

std::string defaultWritablePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored and HOME is tried next; "/x" gives "/x/pony-care", to
    // which the constructor adds the final '/'.
    if (dataHome != nullptr && dataHome[0] == '/') return asFolder(dataHome) + DATA_FOLDER_NAME;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return asFolder(home) + ".local/share/" + DATA_FOLDER_NAME;
    return DATA_FOLDER_NAME;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils s_instance;
    return s_instance;
}

// Takes no lock, since the static in getInstance is initialised by one thread while others wait.
FileUtils::FileUtils() : m_assetRoot(asFolder(defaultAssetRoot())), m_writablePath(asFolder(defaultWritablePath())) {
    loadSearchPathList();
}

void FileUtils::setAssetRoot(const std::string& directory) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_assetRoot = asFolder(directory);
    loadSearchPathList();
}

std::string FileUtils::getAssetRoot() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_assetRoot;
}

// Rebuilds the list from m_assetRoot, so the caller sets that first. Remembered hits and reported
// names belong to the old root and are dropped with it.
void FileUtils::loadSearchPathList() {
    m_searchPaths = {m_assetRoot};
    m_foundPaths.clear();
    m_reportedNames.clear();

    const std::string listPath = m_assetRoot + SEARCH_PATH_LIST;
    std::ifstream list(listPath);
    if (!list) return;
    std::string line;
    while (std::getline(list, line)) {
        // The comment goes before the blanks do, so "ui # menus" ends as "ui". Without a '#', find
        // gives npos and substr keeps the whole line.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        std::string folder = asFolder(line.front() == '/' ? line : m_assetRoot + line);
        if (!isDirectory(folder)) {
            log("assets: %s lists \"%s\", which is not a folder; skipped", listPath.c_str(), line.c_str());
            continue;
        }
        // Folders are compared as text after asFolder, so "ui" and "ui/" make one entry.
        if (std::find(m_searchPaths.begin(), m_searchPaths.end(), folder) == m_searchPaths.end()) {
            m_searchPaths.push_back(folder);
        }
    }
}

void FileUtils::addSearchPath(const std::string& directory, bool front) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string folder = asFolder(!directory.empty() && directory.front() == '/' ? directory : m_assetRoot + directory);
    if (std::find(m_searchPaths.begin(), m_searchPaths.end(), folder) != m_searchPaths.end()) return;
    if (front) {
        m_searchPaths.insert(m_searchPaths.begin(), folder);
    } else {
        m_searchPaths.push_back(folder);
    }
    // A folder put in front may hold a file that hides one found earlier, so the lookups start
    // afresh.
    m_foundPaths.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

// Only hits are remembered: a file that appears after a miss is found by the next call, while a
// remembered path is returned without checking the disk again.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (filename.front() == '/') return isRegularFile(filename) ? filename : std::string();

    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_foundPaths.find(filename);
    if (found != m_foundPaths.end()) return found->second;
    for (const std::string& folder : m_searchPaths) {
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) {
            m_foundPaths.emplace(filename, candidate);
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

void FileUtils::reportUnreadable(const std::string& filename, const char* why) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_reportedNames.insert(filename).second) log("assets: \"%s\" %s", filename.c_str(), why);
}

// On false, contents is left as it was. The lookup has released the mutex by the time the file is
// read, so a slow read does not hold up other threads.
bool FileUtils::readWholeFile(const std::string& filename, std::string& contents) const {
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        reportUnreadable(filename, "was not found in the asset search paths");
        return false;
    }
    std::error_code sizeError;
    // On failure file_size returns the largest uintmax_t, which would pass for a huge file without
    // the sizeError test. A file of exactly 64 MiB is still read.
    if (fs::file_size(path, sizeError) > MAX_ASSET_BYTES && !sizeError) {
        reportUnreadable(path, "is larger than 64 MiB, more than any asset; not read");
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream buffer;
    // Inserting an empty file sets failbit on buffer, not on file. The check below therefore looks
    // at file alone, and an empty file counts as read.
    if (file) buffer << file.rdbuf();
    if (!file || file.bad()) {
        reportUnreadable(path, "could not be read");
        return false;
    }
    contents = std::move(buffer).str();
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string contents;
    // The result can be ignored because a failed read leaves contents empty.
    readWholeFile(filename, contents);
    return contents;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string contents;
    if (!readWholeFile(filename, contents)) return {};
    return std::vector<unsigned char>(contents.begin(), contents.end());
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& directory) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = asFolder(directory);
}

}  // namespace eng
