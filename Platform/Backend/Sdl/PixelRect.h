#pragma once

// Inside the SDL backend only: where a rectangle lands on whole pixels.

#include "Platform/UI/Rect.h"

#include <SDL.h>

#include <cmath>

namespace Platform::Sdl {

// The whole pixels a rectangle covers: each edge rounded to the nearest pixel boundary, so
// rectangles that share an edge meet without a gap or an overlap. Empty (zero or negative
// size) when the rectangle is narrower or lower than half a pixel.
inline SDL_Rect PixelRect(float x0, float y0, float x1, float y1)
{
    int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    return {left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
}

inline SDL_Rect PixelRect(const UI::Rect& r) { return PixelRect(r.x, r.y, r.XMax(), r.YMax()); }

inline bool IsEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

} // namespace Platform::Sdl
