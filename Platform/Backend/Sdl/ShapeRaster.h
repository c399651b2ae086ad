#pragma once

// Inside the SDL backend only: the shapes the painter draws, rasterised into surfaces.

#include "Platform/Backend/Sdl/TextureCache.h"

#include <SDL.h>

#include <cstdint>

namespace Platform::Sdl {

// Every surface here is ARGB8888 with straight alpha, its colour the shape's own (`argb`,
// with its alpha), each pixel's alpha scaled by how much of it the shape covers.

SurfacePtr NewSurface(int width, int height);

// A disc `2 * radius` pixels across.
SurfacePtr Circle(int radius, uint32_t argb);

// The shadow of a (2r+1)-pixel square with corner radius r, fading out over `blur` pixels on
// every side: its corners are the corners of any such shadow of a larger rectangle and its
// middle row and column are constant, so it stretches to any size as a nine-slice.
SurfacePtr Shadow(int radius, int blur, uint32_t argb);

// `length` copies side by side of column `column` of `source` (each row one value), or, for
// Rows, `length` copies one below the other of its row `row`: an edge of a nine-slice made as
// long as it is drawn, so drawing it needs no stretching.
SurfacePtr RepeatColumn(SDL_Surface& source, int column, int length);
SurfacePtr RepeatRow(SDL_Surface& source, int row, int length);

// Scales the alpha of `surface` by the coverage of a rectangle of its size with corners of
// `radius`.
void RoundCorners(SDL_Surface& surface, int radius);

// Whether every pixel of `surface` is opaque.
bool IsOpaque(SDL_Surface& surface);

// The pixel at (x, y).
uint32_t PixelAt(SDL_Surface& surface, int x, int y);

} // namespace Platform::Sdl
