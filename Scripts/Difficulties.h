#pragma once

#include "Platform/Json/EnumNames.h"

#include <array>
#include <string_view>

namespace Tandorel {

// The three difficulties; the value names form resource paths and headings.
enum class Difficulties : int {
    Easy = 0,
    Medium = 1,
    Hard = 2,
};

inline constexpr Difficulties AllDifficulties[] = {Difficulties::Easy, Difficulties::Medium, Difficulties::Hard};

} // namespace Tandorel

template <>
struct Platform::Json::EnumNames<Tandorel::Difficulties> {
    static constexpr std::array<std::string_view, 3> Names = {"Easy", "Medium", "Hard"};
};
