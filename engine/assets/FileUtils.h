#pragma once

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// Finds the game's files by bare name and reads them, and knows where the game may write.
//
// Search order: the asset root, then the folders that the root's "search_paths.txt" lists (one a line, relative to
// the root, '#' starts a comment; a missing list means just the root), then folders added by addSearchPath.
// The root is $PONY_ASSETS_DIR when set, else the project's assets folder of this build, else "assets" beside the
// executable. Safe to call from any thread.
class FileUtils final {
public:
    static FileUtils& getInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Re-roots the search (tests build their own asset folders); paths added before are dropped.
    void setAssetRoot(const std::string& directory);
    std::string getAssetRoot() const;
    // A folder relative to the asset root, or an absolute one; searched last, or first when `front`.
    void addSearchPath(const std::string& directory, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    // The path of the first match in the search order ("" when there is none). An absolute path names itself.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    // The whole file; empty (and one log line per name) when it is missing or cannot be read.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // The folder for the player's files, ending in '/'. Defaults to $XDG_DATA_HOME/pony-care/ (or
    // ~/.local/share/pony-care/); the desktop runner and the test harness set their own. Not created here:
    // whoever writes creates it.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& directory);

private:
    FileUtils();

    void loadSearchPathList();
    bool readWholeFile(const std::string& filename, std::string& contents) const;
    void reportUnreadable(const std::string& filename, const char* why) const;

    mutable std::mutex m_mutex;
    std::string m_assetRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
    mutable std::unordered_map<std::string, std::string> m_foundPaths;
    mutable std::set<std::string> m_reportedNames;
};

}  // namespace eng
