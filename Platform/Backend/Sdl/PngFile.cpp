/*
 * Decodes an image with SDL_image, converts it to ARGB8888 and copies it into a tightly packed
 * vector; the outputs are set only once both steps have succeeded.
 */
#include "Platform/Backend/Sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Platform::Sdl {

bool ReadPng(const std::string& file, std::vector<uint32_t>& pixels, int& width, int& height, std::string& error)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "cannot read the picture " + file + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = "cannot convert the picture " + file + ": " + SDL_GetError();
        return false;
    }
    width = argb->w;
    height = argb->h;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_LockSurface(argb);
    // Copied row by row because a surface's pitch may exceed width * 4, while the vector has no
    // padding between its rows.
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width, static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

} // namespace Platform::Sdl
