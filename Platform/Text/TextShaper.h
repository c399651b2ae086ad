#pragma once

#include "Platform/Text/FontScript.h"

#include <string_view>

namespace Platform::Text {

// The vertical measures of one font at one size, in pixels.
struct FontMetrics {
    float ascent = 0;     // baseline to the top of the tallest glyphs
    float descent = 0;    // baseline to the bottom, positive downwards
    float lineHeight = 0; // baseline to baseline
};

// Measures shaped text. Layout (line breaks, sizes, truncation) asks only this, so it comes
// out the same with a window and without one. Implementations cache their answers: a text
// that does not change is not shaped again. Main thread only.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    // Advance width in pixels of `text` shaped as one run with `font`; `text` holds one font
    // family's characters (a ScriptRun). No line breaks inside.
    virtual float MeasureRun(const FontKey& font, std::string_view text) = 0;
    virtual FontMetrics Metrics(const FontKey& font) = 0;

    // The shaper the game's labels lay out with; throws std::logic_error when none is set.
    static TextShaper& Current();
    static TextShaper* TryCurrent();
    // Makes `shaper` current until the guard goes away; guards nest.
    class Scope {
    public:
        explicit Scope(TextShaper& shaper);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TextShaper* previous;
    };
};

} // namespace Platform::Text
