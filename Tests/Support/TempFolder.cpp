/*
 * Claims a folder under a random name for one test, writes files into it and deletes the whole
 * tree at the end.
 */
#include "Tests/Support/TempFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace TestSupport {

TempFolder::TempFolder()
{
    std::random_device device;
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("tandorel-test-" + std::to_string(device()));
        // False means the name is already taken, so another number is tried and two tests cannot
        // share a folder.
        if (std::filesystem::create_directory(candidate)) {
            path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // With `ec`, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path, ec);
}

std::filesystem::path TempFolder::Write(const std::string& relative, const std::string& text) const
{
    auto file = path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
    return file;
}

} // namespace TestSupport
