#pragma once

namespace Platform::Sdl {

struct WindowSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const WindowSize&) const = default;
};

// The room a window's frame takes above its content (the title bar of a desktop's window
// manager), kept free when a window is fitted to a display.
inline constexpr int WindowFrameAllowance = 48;

// The size to open a window of `wanted` size with on a display whose usable area is `usable`:
// `wanted` itself when it fits (with the frame's allowance), otherwise `wanted` scaled down
// with its shape kept, so the whole window (the tab bar at its bottom included) is on the
// display. An unknown usable area (0 or less) leaves `wanted`; the result is never below 1.
WindowSize FitWindow(WindowSize wanted, WindowSize usable);

} // namespace Platform::Sdl
