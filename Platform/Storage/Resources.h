#pragma once

#include "Platform/Core/Installed.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The built-in text resources, each addressed by its path without extension relative to the
// content folder ("Boards/AvailableBoards" is Content/Boards/AvailableBoards.json).
class Resources {
public:
    explicit Resources(std::filesystem::path contentFolder);

    // The resource's text, or none when there is no such resource. A path that could reach
    // outside the content folder (absolute, "..", a backslash, a control character) is never
    // opened: it is reported in the error log and reads as missing.
    std::optional<std::string> LoadText(std::string_view path) const;

    static bool IsSafePath(std::string_view path);
    const std::filesystem::path& Folder() const { return folder; }

    static Resources& Current();
    using Scope = Installed<Resources>::Scope;

private:
    std::filesystem::path folder;
};

} // namespace Platform
