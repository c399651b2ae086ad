#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace TestSupport {

// The entry of a `--dump-scene` file's list whose object path ends with `suffix`, or null.
inline const nlohmann::json* FindInDump(const nlohmann::json& dump, const std::string& suffix)
{
    for (const auto& entry : dump) {
        const auto& path = entry["path"].get_ref<const std::string&>();
        if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) return &entry;
    }
    return nullptr;
}

} // namespace TestSupport
