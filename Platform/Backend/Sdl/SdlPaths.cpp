/*
 * Asks SDL for the per-user folder and copies the answer, because SDL allocated the string and
 * must free it.
 */
#include "Platform/Backend/Sdl/SdlPaths.h"

#include <SDL.h>

namespace Platform::Sdl {

std::string PreferencePath(const char* organisation, const char* application)
{
    char* path = SDL_GetPrefPath(organisation, application);
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

} // namespace Platform::Sdl
