#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace eng {

// The few file operations the settings store needs, one call per step of a safe save, so that a test can fail
// or cut off any step. Each returns an empty error code on success.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole file; errc::no_such_file_or_directory when it is not there.
    virtual std::error_code readFile(const std::string& path, std::string& contents) = 0;
    // Creates or truncates the file and writes all of `contents`; nothing is promised on disk before syncFile.
    virtual std::error_code writeFile(const std::string& path, std::string_view contents) = 0;
    // Blocks until the file's data is on the disk.
    virtual std::error_code syncFile(const std::string& path) = 0;
    // Atomically puts `from` in the place of `to`, replacing what was there.
    virtual std::error_code renameFile(const std::string& from, const std::string& to) = 0;
    virtual std::error_code removeFile(const std::string& path) = 0;
    // Blocks until the folder's entries (the names created and renamed in it) are on the disk.
    virtual std::error_code syncDirectory(const std::string& path) = 0;
    // Creates the folder and any missing parents; an existing folder is fine.
    virtual std::error_code makeDirectories(const std::string& path) = 0;
};

}  // namespace eng
