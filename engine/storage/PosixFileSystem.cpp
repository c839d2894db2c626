/*
 * Carries out single file operations through POSIX calls and hands failures back as error codes.
 * Each operation opens its path afresh and keeps no descriptor afterwards, so the caller sets the
 * order of a safe save: write a new file, sync it, rename it over the old one, then sync the
 * folder.
 */
#include "engine/storage/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace eng {

namespace {

// Call straight after the failure, before anything else can change errno. In a return statement it
// runs before a FileDescriptor's destructor closes the file.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// Starts at 1 because an error_code with value 0 means success.
enum class ReadRefusal { NotRegular = 1, TooLarge };

class ReadRefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "settings file"; }
    std::string message(int refusal) const override {
        return static_cast<ReadRefusal>(refusal) == ReadRefusal::NotRegular ? "not a regular file"
                                                                            : "larger than 4 MiB";
    }
};

std::error_code refused(ReadRefusal refusal) {
    // Error codes point to their category and compare it by address, so one static object serves
    // every refusal.
    static const ReadRefusalCategory s_category;
    return {static_cast<int>(refusal), s_category};
}

// Closes on every path out; a failing close after a write can be the first sign of a full disk.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    std::error_code close() {
        int fd = m_fd;
        // Given up before closing, so the destructor cannot close the same number again after
        // another open has reused it.
        m_fd = -1;
        return ::close(fd) == 0 ? std::error_code() : lastError();
    }

private:
    int m_fd;
};

std::error_code syncDescriptor(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return lastError();
    }
    return {};
}

}  // namespace

std::error_code PosixFileSystem::readFile(const std::string& path, std::string& contents) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return lastError();
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) return lastError();
    if (!S_ISREG(status.st_mode)) return refused(ReadRefusal::NotRegular);
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxReadBytes) return refused(ReadRefusal::TooLarge);
    // Failures above leave the caller's contents untouched; those below can leave part of the file
    // in it.
    contents.clear();
    char buffer[16384];
    for (;;) {
        // The file may grow while it is read.
        if (contents.size() > kMaxReadBytes) return refused(ReadRefusal::TooLarge);
        ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        contents.append(buffer, static_cast<size_t>(count));
    }
    return {};
}

std::error_code PosixFileSystem::writeFile(const std::string& path, std::string_view contents) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) return lastError();
    size_t written = 0;
    while (written < contents.size()) {
        // One write may take only part of the data: if 4096 of 10000 bytes go out, the next starts
        // at offset 4096 with 5904 left.
        ssize_t count = ::write(file.get(), contents.data() + written, contents.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        written += static_cast<size_t>(count);
    }
    // Closed explicitly because the destructor would discard the error.
    return file.close();
}

std::error_code PosixFileSystem::syncFile(const std::string& path) {
    // A new read-only descriptor is enough, as fsync flushes the file's data whichever descriptor
    // wrote it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return lastError();
    return syncDescriptor(file.get());
}

std::error_code PosixFileSystem::renameFile(const std::string& from, const std::string& to) {
    // Both paths must lie on the same file system, or rename fails.
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code PosixFileSystem::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? std::error_code() : lastError();
}

std::error_code PosixFileSystem::syncDirectory(const std::string& path) {
    FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return lastError();
    std::error_code error = syncDescriptor(folder.get());
    // Some file systems (FUSE-backed shared storage among them) cannot sync a folder; their renames are as durable
    // as they will ever be.
    if (error == std::errc::invalid_argument || error == std::errc::not_supported) return {};
    return error;
}

std::error_code PosixFileSystem::makeDirectories(const std::string& path) {
    std::error_code error;
    // This overload reports failure through error; its false result for an existing folder is no
    // failure and is ignored.
    std::filesystem::create_directories(path, error);
    return error;
}

}  // namespace eng
