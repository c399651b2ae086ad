/*
 * Measures text by letting HarfBuzz shape it and walking the glyphs with a pen. The font's scale
 * and the buffer's contents are overwritten on each call, so neither carries a setting from one
 * call to the next. Each ink box widens the range from left to right, and the pen's end widens it
 * last.
 */
#include "Platform/Backend/Sdl/ShapedWidth.h"

#include <hb.h>

#include <algorithm>

namespace Platform::Sdl {

namespace {

// 26.6 fixed point to whole pixels.
int Floor(hb_position_t v) { return v >= 0 ? v >> 6 : -((-v + 63) >> 6); }
// Adding 63 before flooring rounds up without moving whole pixels: 64 gives 127 >> 6 = 1, 65 gives
// 128 >> 6 = 2.
int Ceil(hb_position_t v) { return Floor(v + 63); }

} // namespace

int ShapedWidth(hb_font_t* font, hb_buffer_t* buffer, int pixelSize, const char* scriptTag, std::string_view text)
{
    // With 64 units to a pixel, the advances and extents read below come out in 26.6.
    hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
    hb_font_set_ppem(font, static_cast<unsigned>(pixelSize), static_cast<unsigned>(pixelSize));
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, hb_script_from_string(scriptTag, 4));
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_feature_t kerning{HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(font, buffer, &kerning, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    hb_position_t pen = 0;
    int left = 0, right = 0;
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t ink{};
        // A glyph without ink, such as a space, only moves the pen.
        if (hb_font_get_glyph_extents(font, infos[i].codepoint, &ink) && ink.width > 0) {
            int x = Floor(pen + positions[i].x_offset);
            left = std::min(left, x + Floor(ink.x_bearing));
            right = std::max(right, x + Ceil(ink.x_bearing + ink.width));
        }
        pen += positions[i].x_advance;
    }
    right = std::max(right, Floor(pen));
    return right - left;
}

} // namespace Platform::Sdl
