#pragma once

// Inside the SDL backend only: pictures read from their files into surfaces.

#include "Platform/Backend/Sdl/TextureCache.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Platform::Sdl {

struct PictureRequest {
    std::filesystem::path file;
    int width = 0; // 0 x 0: the picture's own size
    int height = 0;
    int radius = 0; // its corners are rounded by this much
};

struct LoadedPicture {
    SurfacePtr surface; // ARGB8888; nullptr when it could not be read
    bool opaque = false; // every pixel opaque before the corners were rounded
    int radius = 0;      // the rounding, clamped to half the shorter side
    std::string error;   // what went wrong, naming the file
};

// Reads a picture at the size it is drawn: a drawing (SVG) is rasterised at that size, so it
// stays sharp and needs no scaling; another picture is scaled to it.
LoadedPicture LoadPicture(const PictureRequest& request);

// Loads several pictures at once, the drawings side by side on a few threads (rasterising is
// what takes the time), and returns them in the order asked. Logs nothing: errors come back.
std::vector<LoadedPicture> LoadPictures(const std::vector<PictureRequest>& requests);

} // namespace Platform::Sdl
