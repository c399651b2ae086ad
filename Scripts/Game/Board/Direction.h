#pragma once

#include "Platform/Json/EnumNames.h"

#include <array>
#include <string_view>

namespace Tandorel {

// The eight straight directions on the grid, relative to the screen.
enum class Direction : int {
    Top = 0,
    Top_Right = 1,
    Right = 2,
    Bottom_Right = 3,
    Bottom = 4,
    Bottom_Left = 5,
    Left = 6,
    Top_Left = 7,
};

// One step in (row, column) for each direction, in direction order; rows grow downwards.
struct GridStep {
    int row;
    int column;
};
inline constexpr GridStep DirectionSteps[8] = {
    {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1},
};

} // namespace Tandorel

template <>
struct Platform::Json::EnumNames<Tandorel::Direction> {
    static constexpr std::array<std::string_view, 8> Names = {
        "Top", "Top_Right", "Right", "Bottom_Right", "Bottom", "Bottom_Left", "Left", "Top_Left",
    };
};
