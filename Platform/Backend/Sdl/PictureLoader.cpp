/*
 * Turns picture files into ARGB8888 surfaces with rounded corners, ready to become textures.
 * LoadPicture reads the whole file into memory, decodes it from there, converts it, scales it if
 * its size is still wrong and rounds it last. LoadPictures runs that for a list, writing each
 * result into the slot of its request, so the order holds whichever thread finishes first. A
 * failure travels back in the result's error text with a null surface.
 */
#include "Platform/Backend/Sdl/PictureLoader.h"

#include "Platform/Backend/Sdl/ShapeRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <thread>

namespace Platform::Sdl {

namespace {

bool IsDrawing(const std::filesystem::path& file) { return file.extension() == ".svg"; }

// At most this many threads besides the caller rasterise drawings.
constexpr unsigned MaxHelpers = 3;

} // namespace

LoadedPicture LoadPicture(const PictureRequest& request)
{
    LoadedPicture picture;
    const auto& file = request.file;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        picture.error = "Pictures: cannot read " + file.string();
        return picture;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool sized = request.width > 0 && request.height > 0;
    // The stream reads from bytes without copying them, so bytes must stay alive and unchanged
    // until decoding is done.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Neither call closes the stream here (the 0 tells IMG_Load_RW not to), hence the close that
    // follows.
    SurfacePtr loaded(IsDrawing(file) && sized ? IMG_LoadSizedSVG_RW(rw, request.width, request.height) : IMG_Load_RW(rw, 0));
    SDL_RWclose(rw);
    if (!loaded) {
        picture.error = "Pictures: cannot load " + file.string() + ": " + IMG_GetError();
        return picture;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) {
        picture.error = "Pictures: cannot convert " + file.string() + ": " + SDL_GetError();
        return picture;
    }
    if (sized && (converted->w != request.width || converted->h != request.height)) {
        if (SurfacePtr scaled = NewSurface(request.width, request.height)) {
            // Without blending, the alpha values are copied along with the colours instead of
            // being mixed into the empty target.
            SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
            SDL_BlitScaled(converted.get(), nullptr, scaled.get(), nullptr);
            converted = std::move(scaled);
        }
    }
    // Tested before rounding, which makes corner pixels translucent and would hide that the body
    // is opaque.
    picture.opaque = IsOpaque(*converted);
    picture.radius = std::min({request.radius, converted->w / 2, converted->h / 2});
    RoundCorners(*converted, request.radius);
    picture.surface = std::move(converted);
    return picture;
}

std::vector<LoadedPicture> LoadPictures(const std::vector<PictureRequest>& requests)
{
    std::vector<LoadedPicture> pictures(requests.size());
    // Only drawings go to other threads: they are rasterised by code of SDL_image's own that
    // shares nothing, while other formats may start decoders that are not thread-safe.
    std::vector<size_t> drawings;
    for (size_t i = 0; i < requests.size(); ++i) {
        if (IsDrawing(requests[i].file))
            drawings.push_back(i);
        else
            pictures[i] = LoadPicture(requests[i]);
    }
    std::atomic<size_t> next{0};
    // Each thread takes the next index until none is left, so no two threads write the same slot.
    auto work = [&] {
        for (size_t n; (n = next++) < drawings.size();) pictures[drawings[n]] = LoadPicture(requests[drawings[n]]);
    };
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The caller works too, so one drawing needs no helper. Six drawings on eight cores give
    // min(5, 7, 3) = 3 helpers.
    size_t helpers = std::min<size_t>({drawings.empty() ? 0 : drawings.size() - 1, cores - 1, MaxHelpers});
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    threads.clear(); // joined
    return pictures;
}

} // namespace Platform::Sdl
