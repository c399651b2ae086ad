/*
 * Finds the overflow pages of a long value in an SQLite file by their filler text and breaks the
 * links between them.
 */
#include "Tests/Support/DamagedStore.h"

#include <fstream>
#include <vector>

namespace TestSupport {

int DamageLongValue(const std::filesystem::path& path, char filler)
{
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 100) return 0;
    // The page size is stored high byte first: 0x10, 0x00 gives 4096. It doesn't fit two bytes at
    // 65536, which is stored as 1.
    size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    if (pageSize == 1) pageSize = 65536;
    int damaged = 0;
    for (size_t page = pageSize; page + pageSize <= bytes.size(); page += pageSize) {
        // An overflow page: the number of the next page, then payload.
        bool payload = true;
        for (size_t i = 4; i < 68 && payload; ++i) payload = bytes[page + i] == filler;
        if (!payload) continue;
        // No page has this number, so following the chain fails.
        for (size_t i = 0; i < 4; ++i) bytes[page + i] = static_cast<char>(0xFF);
        ++damaged;
    }
    file.seekp(0);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return damaged;
}

} // namespace TestSupport
