#include "Platform/Storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the data folder " + folder.string() + ": " + ec.message();
        return nullptr;
    }
    const auto file = folder / FileName;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int why = errno;
        char holder[32] = {};
        ssize_t n = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        if (why == EWOULDBLOCK) {
            std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
            error = "another copy of the game is already using the data folder " + folder.string()
                + (pid.empty() ? std::string() : " (process " + pid + ")")
                + "; close it first, or give this one another folder with --data-dir";
        } else {
            error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(why);
        }
        return nullptr;
    }
    // Who holds it, for the message a second copy gives. Written over in place, cut only when
    // the last holder's number was longer: emptying the file at every start would free and
    // allocate its block each time, which a busy disk makes wait.
    std::string pid = std::to_string(::getpid()) + "\n";
    struct stat before {};
    bool known = ::fstat(fd, &before) == 0;
    if (::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())
        && (!known || before.st_size > static_cast<off_t>(pid.size()))) {
        int cut = ::ftruncate(fd, static_cast<off_t>(pid.size()));
        (void)cut;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() { ::close(fd); }

} // namespace Platform
