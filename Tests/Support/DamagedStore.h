#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// A long stored value (at least a few kilobytes of `filler` characters) whose overflow pages
// are damaged on disk, as a failing device leaves them: reading that value fails with a
// corruption error while every other key still reads. `path` is a preference store file with
// no open connection. Returns the number of pages damaged (0: the value was not found).
int DamageLongValue(const std::filesystem::path& path, char filler);

// Text of `filler` characters long enough to need overflow pages.
inline std::string LongValue(char filler) { return std::string(20000, filler); }

} // namespace TestSupport
