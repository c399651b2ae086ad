/*
 * Shrinks a window's size to a display with one common scale factor, and passes sizes that fit or
 * are unknown through unchanged.
 */
#include "Platform/Backend/Sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {

WindowSize FitWindow(WindowSize wanted, WindowSize usable)
{
    if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0) return wanted;
    const int roomHeight = std::max(1, usable.height - WindowFrameAllowance);
    if (wanted.width <= usable.width && wanted.height <= roomHeight) return wanted;
    // The tighter side decides: 1000x2000 on a usable 1920x1048 leaves 1000 of height, so the
    // scale is min(1.92, 0.5) and the result 500x1000.
    const double scale = std::min(static_cast<double>(usable.width) / wanted.width, static_cast<double>(roomHeight) / wanted.height);
    return {std::max(1, static_cast<int>(std::floor(wanted.width * scale))), std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

} // namespace Platform::Sdl
