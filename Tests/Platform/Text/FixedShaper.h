#pragma once

#include "Platform/Text/TextShaper.h"
#include "Platform/Text/Utf.h"

#include <string>
#include <vector>

namespace TandorelTests {

// A shaper with round numbers: every code point is half the font size wide, and a font of size
// s has ascent 0.8 s, descent 0.2 s and line height 1.2 s. Records what it was asked.
class FixedShaper final : public Platform::Text::TextShaper {
public:
    float MeasureRun(const Platform::Text::FontKey& font, std::string_view text) override
    {
        measured.emplace_back(text);
        keys.push_back(font);
        size_t count = 0;
        Platform::Text::ForEachCodePoint(text, [&](char32_t) { ++count; });
        return static_cast<float>(count) * font.pixelSize * 0.5f;
    }
    Platform::Text::FontMetrics Metrics(const Platform::Text::FontKey& font) override
    {
        float s = static_cast<float>(font.pixelSize);
        return {0.8f * s, 0.2f * s, 1.2f * s};
    }

    std::vector<std::string> measured;
    std::vector<Platform::Text::FontKey> keys;
};

} // namespace TandorelTests
