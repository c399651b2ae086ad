#pragma once

#include <cstdlib>
#include <filesystem>

namespace Bench {

// The built-in content for a benchmark: TANDOREL_CONTENT_DIR when set (a build outside the
// source tree), else the source tree's Content/ (<source>/build/<preset>/Bench/bench_...).
inline std::filesystem::path ContentFolder()
{
    if (const char* folder = std::getenv("TANDOREL_CONTENT_DIR")) return folder;
    auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    return build.parent_path().parent_path() / "Content";
}

} // namespace Bench
