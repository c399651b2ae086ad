#pragma once

#include "Platform/Json/Json.h"
#include "Platform/Log/FatalError.h"
#include "Platform/Storage/Resources.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tandorel {

// A built-in resource the game cannot run without. Missing or malformed content is a broken
// installation: it raises a FatalError naming the resource and the fault.
template <class T>
T LoadRequiredResource(std::string_view path)
{
    auto text = Platform::Resources::Current().LoadText(path);
    if (!text)
        throw Platform::FatalError("built-in resource \"" + std::string(path) + "\" is missing (content folder "
                                   + Platform::Resources::Current().Folder().string() + ")");
    auto result = Platform::Json::Read<T>(*text);
    if (!result.Ok()) throw Platform::FatalError("built-in resource \"" + std::string(path) + "\" is malformed: " + result.error);
    if (!result.value) throw Platform::FatalError("built-in resource \"" + std::string(path) + "\" is empty");
    return std::move(*result.value);
}

// A resource that may be absent (a board file named by a stored game). None when it is
// missing; none, with one error line naming the resource and the fault, when it is malformed.
template <class T>
std::optional<T> LoadOptionalResource(std::string_view path)
{
    auto text = Platform::Resources::Current().LoadText(path);
    if (!text) return std::nullopt;
    auto result = Platform::Json::Read<T>(*text);
    if (!result.Ok() || !result.value) {
        Platform::Log::Error("Built-in resource \"" + std::string(path) + "\" is malformed: "
                             + (result.Ok() ? std::string("it holds no record") : result.error));
        return std::nullopt;
    }
    return std::move(result.value);
}

} // namespace Tandorel
