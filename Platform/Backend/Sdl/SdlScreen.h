#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Platform::UI {
class Screen;
}

namespace Platform::Sdl {

class Fonts;

struct WindowOptions {
    std::string title = "Tandorel";
    // The window's size in points; a portrait half of the reference resolution by default.
    int width = 540;
    int height = 960;
    // No window on any display: SDL's dummy video driver with the software renderer, which
    // draws into memory without loading a GL stack. Used when there is no display and for
    // screenshots of headless runs.
    bool offscreen = false;
    bool vsync = true;
    // Where pictures' paths start.
    std::filesystem::path contentFolder;
};

// Whether a display server is there to open a window on (X11 or Wayland).
bool HasDisplay();

// Opens the game window with a renderer and the painter that draws on it. On failure returns
// nullptr and sets `error` to what SDL reported. `fonts` must outlive the screen.
std::unique_ptr<UI::Screen> OpenWindow(const WindowOptions& options, Fonts& fonts, std::string& error);

} // namespace Platform::Sdl
