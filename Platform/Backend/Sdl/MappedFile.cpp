/*
 * Maps a whole file read-only into memory and shares it through a shared_ptr; the last owner to
 * let go unmaps it. Open returns null and fills error when any step fails, and an empty file
 * counts as a failure, since a mapping cannot have length zero.
 */
#include "Platform/Backend/Sdl/MappedFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Sdl {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path, std::string& error)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) {
        error = info.st_size <= 0 ? "the file is empty" : std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    auto size = static_cast<size_t>(info.st_size);
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    // Saved at once, because close may overwrite errno.
    int mapError = errno;
    ::close(fd); // the mapping keeps the file
    if (mapped == MAP_FAILED) {
        error = std::strerror(mapError);
        return nullptr;
    }
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const unsigned char*>(mapped), size));
}

MappedFile::~MappedFile() { ::munmap(const_cast<unsigned char*>(data), size); }

} // namespace Platform::Sdl
