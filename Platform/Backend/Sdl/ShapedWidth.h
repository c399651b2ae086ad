#pragma once

// Inside the SDL backend only: the width of a shaped run.

#include <string_view>

struct hb_font_t;
struct hb_buffer_t;

namespace Platform::Sdl {

// Shapes `text` with `font` (its scale set to `pixelSize`) in the script `scriptTag` ("Latn",
// "Deva"...), left to right, with kerning, and returns the width in whole pixels of the box
// SDL_ttf renders it into: from the leftmost ink or the pen's start, whichever is further left,
// to the rightmost ink or the pen's end, whichever is further right. Glyph outlines are not
// loaded: advances and ink boxes come from the font's tables. `buffer` is reused scratch.
int ShapedWidth(hb_font_t* font, hb_buffer_t* buffer, int pixelSize, const char* scriptTag, std::string_view text);

} // namespace Platform::Sdl
