#pragma once

#include "Platform/Text/FontScript.h"
#include "Platform/Text/RichText.h"

#include <limits>
#include <string>
#include <vector>

namespace Platform::Text {

class TextShaper;

struct TextLayoutSettings {
    float fontSize = 36;  // units
    bool bold = false;    // the label's own style; <b> adds bold to a span
    bool wrap = true;     // break lines at maxWidth
    float maxWidth = std::numeric_limits<float>::infinity();
    float lineSpacing = 1; // times the tallest font's line height
};

// A piece of one line drawn with one font. Positions are in units from the line's left edge.
struct GlyphRun {
    std::string text;
    FontKey font;       // pixelSize is the size in units, rounded
    float sizeUnits = 0; // the exact size in units, before rounding
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<GlyphRun> runs;
    float width = 0;    // without trailing spaces
    float top = 0;      // from the top of the text block
    float baseline = 0; // from the top of the text block
    float height = 0;
    // Where this line's text begins in the label's text without markup, in bytes.
    size_t beginByte = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;  // of the widest line
    float height = 0; // of all lines
};

// Lays out styled spans into lines: splits them into runs of one font family, breaks lines at
// the break opportunities of Unicode's line-breaking rules (between CJK characters too, never
// inside a Devanagari cluster), breaks a word that is wider than the line alone between its
// characters, and starts a new line at each '\n'. Sizes are measured at the font sizes in
// units, so layout does not depend on the window.
TextBlock LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, TextShaper& shaper);

} // namespace Platform::Text
