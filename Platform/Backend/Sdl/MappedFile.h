#pragma once

// Inside the SDL backend only: a file's bytes mapped into memory.

#include <cstddef>
#include <memory>
#include <string>

namespace Platform::Sdl {

// A whole file mapped read-only. Fonts are read from it in place: the glyphs and tables a text
// needs are paged in when first touched, and the font engine and the shaper share one copy
// instead of each reading the file through seeks and small reads.
class MappedFile {
public:
    // nullptr when the file cannot be opened or mapped; `error` then says why.
    static std::shared_ptr<const MappedFile> Open(const std::string& path, std::string& error);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return data; }
    size_t Size() const { return size; }

private:
    MappedFile(const unsigned char* data, size_t size) : data(data), size(size) {}
    const unsigned char* data;
    size_t size;
};

} // namespace Platform::Sdl
