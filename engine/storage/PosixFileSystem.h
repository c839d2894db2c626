#pragma once

#include "engine/storage/FileSystem.h"

#include <cstddef>

namespace eng {

// The real disk, through POSIX calls (desktop and device alike).
class PosixFileSystem final : public FileSystem {
public:
    // A store is a few kilobytes; anything larger is not one, and reading it whole could exhaust the memory.
    static constexpr std::size_t kMaxReadBytes = 4u << 20;

    // Reads only a regular file of at most kMaxReadBytes, opened without blocking: a link to a device, a named pipe,
    // a folder or a huge (sparse) file is refused with an error that says so, as a damaged file would be.
    std::error_code readFile(const std::string& path, std::string& contents) override;
    std::error_code writeFile(const std::string& path, std::string_view contents) override;
    std::error_code syncFile(const std::string& path) override;
    std::error_code renameFile(const std::string& from, const std::string& to) override;
    std::error_code removeFile(const std::string& path) override;
    std::error_code syncDirectory(const std::string& path) override;
    std::error_code makeDirectories(const std::string& path) override;
};

}  // namespace eng
