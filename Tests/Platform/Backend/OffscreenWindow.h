#pragma once

#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/UI/Screen.h"

#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport {

// Makes `screen` an offscreen window of the SDL backend, `width` x `height` points, drawing with
// the software renderer (no display needed) and the game's fonts, which it opens into `fonts`
// unless they are open already; pictures come from the built-in content. On failure returns
// false and sets `error`.
inline bool OpenOffscreenWindow(int width, int height, std::unique_ptr<Platform::Sdl::Fonts>& fonts,
                                std::unique_ptr<Platform::UI::Screen>& screen, std::string& error)
{
    if (!fonts) fonts = Platform::Sdl::Fonts::Create(error);
    if (!fonts) return false;
    Platform::Sdl::WindowOptions options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    options.contentFolder = std::filesystem::path(TANDOREL_SOURCE_DIR) / "Content";
    screen = Platform::Sdl::OpenWindow(options, *fonts, error);
    return screen != nullptr;
}

} // namespace TestSupport
