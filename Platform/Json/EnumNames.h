#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform::Json {

// An enumeration with value names, numbered from 0, opts in to the JSON rules by
// specialising this template with `static constexpr std::array<std::string_view, N> Names`.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::Names; };

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The value's name; a value without a name is written with its number, as "8".
template <NamedEnum E>
std::string EnumName(E value)
{
    auto i = static_cast<int64_t>(value);
    const auto& names = EnumNames<E>::Names;
    if (i >= 0 && i < static_cast<int64_t>(names.size())) return std::string(names[static_cast<size_t>(i)]);
    return std::to_string(i);
}

// A value from its name, matched exactly and else ignoring case.
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name)
{
    const auto& names = EnumNames<E>::Names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    for (size_t i = 0; i < names.size(); ++i)
        if (EqualsIgnoringCase(names[i], name)) return static_cast<E>(i);
    return std::nullopt;
}

} // namespace Platform::Json
