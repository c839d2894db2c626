#pragma once

#include "engine/storage/FileSystem.h"

namespace eng {

// The real disk, through POSIX calls (desktop and device alike).
class PosixFileSystem final : public FileSystem {
public:
    std::error_code readFile(const std::string& path, std::string& contents) override;
    std::error_code writeFile(const std::string& path, std::string_view contents) override;
    std::error_code syncFile(const std::string& path) override;
    std::error_code renameFile(const std::string& from, const std::string& to) override;
    std::error_code removeFile(const std::string& path) override;
    std::error_code syncDirectory(const std::string& path) override;
    std::error_code makeDirectories(const std::string& path) override;
};

}  // namespace eng
