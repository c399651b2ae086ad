/*
 * Logs each link before handing it to SDL, and turns SDL's non-zero result into an error line and
 * false.
 */
#include "Platform/Backend/Sdl/SdlUrlOpener.h"

#include "Platform/Log/Log.h"

#include <SDL.h>

namespace Platform::Sdl {

bool SdlUrlOpener::OpenAllowed(const std::string& link)
{
    Log::Info("Open URL: " + link);
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Error("The link \"" + link + "\" could not be opened: " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Platform::Sdl
