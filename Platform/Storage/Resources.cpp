/*
 * Maps a slash-separated resource path to a .json file under one folder and reads it whole.
 * LoadText passes the path through IsSafePath before touching the disk. A file that does not open
 * gives none without a log line.
 */
#include "Platform/Storage/Resources.h"

#include "Platform/Log/Log.h"

#include <cassert>
#include <fstream>
#include <sstream>

namespace Platform {

Resources::Resources(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {}

bool Resources::IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and count as
    // control characters.
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == ':') return false;
    size_t start = 0;
    // Checks each part between slashes: "a//b" yields "a", then an empty part at index 2, and is
    // refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const
{
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused the resource path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // The suffix is appended, so a dot in the name survives: "a.b" opens "a.b.json".
    auto file = folder / (std::string(path) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

Resources& Resources::Current()
{
    Resources* installed = Installed<Resources>::Get();
    assert(installed && "no content folder is set");
    return *installed;
}

} // namespace Platform
