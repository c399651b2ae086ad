#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Platform {

// One running game per data folder: an exclusive lock of the operating system on a file in the
// folder, held while the object lives. The system drops it when the process ends however it
// ends, so a crash never leaves the folder locked.
class FolderLock {
public:
    // Takes the lock, making the folder if needed; null, with `error` set, when another
    // process holds it (the message names the folder and that process) or it cannot be taken.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder, std::string& error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* FileName = "tandorel.lock";

private:
    explicit FolderLock(int fd) : fd(fd) {}
    int fd;
};

} // namespace Platform
