/*
 * Numbers the game languages and gives each value its name for the JSON code. The enum, the count
 * and the name table are separate and must be changed together.
 */
#pragma once

#include "Platform/Json/EnumNames.h"

#include <array>
#include <string_view>

namespace Tandorel {

// The sixteen game languages. The value names form stored keys and resource paths.
enum class Languages : int {
    English = 0,
    Spanish = 1,
    German = 2,
    French = 3,
    Italian = 4,
    Portuguese = 5,
    Ukrainian = 6,
    Russian = 7,
    Czech = 8,
    Polish = 9,
    Japanese = 10,
    Turkish = 11,
    Hindi = 12,
    Korean = 13,
    Indonesian = 14,
    Dutch = 15,
};

inline constexpr int LanguageCount = 16;

} // namespace Tandorel

template <>
struct Platform::Json::EnumNames<Tandorel::Languages> {
    // The names stand in the order of the enum values, 0 to 15. A missing initializer would still
    // compile and leave an empty name at the end.
    static constexpr std::array<std::string_view, 16> Names = {
        "English", "Spanish", "German",   "French",  "Italian", "Portuguese", "Ukrainian", "Russian",
        "Czech",   "Polish",  "Japanese", "Turkish", "Hindi",   "Korean",     "Indonesian", "Dutch",
    };
};
