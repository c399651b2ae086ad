/*
 * Computes discs, soft shadows and rounded corners pixel by pixel into surfaces held in memory.
 * Shapes are described by a signed distance from the pixel's centre to the outline, negative
 * inside, which becomes a coverage that scales alpha and leaves the colour bits alone. New
 * surfaces come from one allocator, and a failed allocation is passed on as a null pointer. Pixels
 * are accessed between a lock and an unlock, with rows found through the pitch.
 */
#include "Platform/Backend/Sdl/ShapeRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Platform::Sdl {

namespace {

// A pixel of colour `argb` (its own alpha) covered by `coverage` (0..1).
uint32_t Covered(uint32_t argb, float coverage)
{
    // Rounds to the nearest step: half coverage of alpha 255 is 127.5 and gives 128.
    auto a = static_cast<uint32_t>(std::lround(coverage * static_cast<float>(argb >> 24)));
    return (a << 24) | (argb & 0x00FFFFFF);
}

float Smoothstep(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Signed distance from p to a rounded rectangle centred at the origin with half size `half`.
float RoundedRectDistance(float px, float py, float halfW, float halfH, float radius)
{
    // Shrinking the rectangle by the radius leaves an inner box; the distance to that box minus
    // the radius is the distance to the rounded outline.
    float qx = std::fabs(px) - (halfW - radius);
    float qy = std::fabs(py) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// Steps by the pitch, in bytes, because SDL may pad rows beyond width * 4.
uint32_t* Row(SDL_Surface& surface, int y)
{
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
}

// A new width x height surface, each pixel what `pixel(x, y)` gives.
template <typename Pixel>
SurfacePtr Rasterise(int width, int height, Pixel pixel)
{
    SurfacePtr surface = NewSurface(width, height);
    if (!surface) return surface;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < surface->h; ++y) {
        uint32_t* row = Row(*surface, y);
        for (int x = 0; x < surface->w; ++x) row[x] = pixel(x, y);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

} // namespace

// Sizes below 1 become 1, so a disc of radius 0 is a single transparent pixel.
SurfacePtr NewSurface(int width, int height)
{
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
}

SurfacePtr Circle(int radius, uint32_t argb)
{
    int size = radius * 2;
    float r = static_cast<float>(radius);
    return Rasterise(size, size, [&](int x, int y) {
        // The edge is a ramp one pixel wide: for radius 4, pixel (0, 3) has d of about -0.46 and
        // coverage 0.96.
        float d = std::hypot(x + 0.5f - r, y + 0.5f - r) - r;
        return Covered(argb, std::clamp(0.5f - d, 0.0f, 1.0f));
    });
}

SurfacePtr Shadow(int radius, int blur, uint32_t argb)
{
    // The extra pixel is the constant middle: radius 10 and blur 6 give 33 pixels, with the middle
    // at index 16.
    int size = (radius + blur) * 2 + 1;
    float half = radius + 0.5f;
    float centre = size / 2.0f;
    return Rasterise(size, size, [&](int x, int y) {
        float d = RoundedRectDistance(x + 0.5f - centre, y + 0.5f - centre, half, half, static_cast<float>(radius));
        // Opaque down from half the blur inside the outline, gone at `blur` outside; squaring
        // thins the outer part. On the outline itself a is 0.74, so coverage is about 0.55.
        float a = 1 - Smoothstep(-blur * 0.5f, static_cast<float>(blur), d);
        return Covered(argb, a * a);
    });
}

SurfacePtr RepeatColumn(SDL_Surface& source, int column, int length)
{
    SDL_LockSurface(&source);
    SurfacePtr out = Rasterise(length, source.h, [&](int, int y) { return Row(source, y)[column]; });
    SDL_UnlockSurface(&source);
    return out;
}

// Allocates before locking, so the early return leaves nothing locked. Rows are contiguous, so
// each is copied whole.
SurfacePtr RepeatRow(SDL_Surface& source, int row, int length)
{
    SurfacePtr out = NewSurface(source.w, length);
    if (!out) return out;
    SDL_LockSurface(&source);
    SDL_LockSurface(out.get());
    for (int y = 0; y < out->h; ++y) std::memcpy(Row(*out, y), Row(source, row), static_cast<size_t>(source.w) * 4);
    SDL_UnlockSurface(out.get());
    SDL_UnlockSurface(&source);
    return out;
}

void RoundCorners(SDL_Surface& surface, int radius)
{
    if (radius <= 0) return;
    SDL_LockSurface(&surface);
    const int w = surface.w, h = surface.h;
    // Capped so that opposite corners cannot overlap: a 40 x 20 picture asked for radius 15 gets
    // 10.
    radius = std::min({radius, w / 2, h / 2});
    for (int y = 0; y < h; ++y) {
        // Only the four corner squares can change, so the rest is skipped.
        if (y >= radius && y < h - radius) continue;
        uint32_t* row = Row(surface, y);
        for (int x = 0; x < w; ++x) {
            if (x >= radius && x < w - radius) continue;
            float d = RoundedRectDistance(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f, w / 2.0f, h / 2.0f,
                                          static_cast<float>(radius));
            // Multiplies the alpha already there, so transparent pixels stay so and a second call
            // would thin the edges again.
            row[x] = Covered(row[x], std::clamp(0.5f - d, 0.0f, 1.0f));
        }
    }
    SDL_UnlockSurface(&surface);
}

bool IsOpaque(SDL_Surface& surface)
{
    SDL_LockSurface(&surface);
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const uint32_t* row = Row(surface, y);
        // Stops at the first row with a pixel below full alpha.
        opaque = std::all_of(row, row + surface.w, [](uint32_t p) { return (p >> 24) == 0xFF; });
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

// Does no range check; x and y must lie inside the surface.
uint32_t PixelAt(SDL_Surface& surface, int x, int y)
{
    SDL_LockSurface(&surface);
    uint32_t p = Row(surface, y)[x];
    SDL_UnlockSurface(&surface);
    return p;
}

} // namespace Platform::Sdl
