#pragma once

#include <cstdint>
#include <string_view>

namespace Platform::Text {

// The font families a label draws with. Each run of text of one family is shaped and drawn
// with that family's font; a family's font is opened only when text of it is first measured.
enum class FontScript : uint8_t {
    Latin,      // Noto Sans: Latin, Cyrillic, Greek, and the fallback for anything else
    Devanagari, // Noto Sans Devanagari
    Japanese,   // Noto Sans CJK JP: kana, kanji and CJK punctuation
    Korean,     // Noto Sans CJK KR: Hangul
};
inline constexpr int FontScriptCount = 4;

constexpr std::string_view FontScriptName(FontScript script)
{
    switch (script) {
    case FontScript::Latin: return "Latin";
    case FontScript::Devanagari: return "Devanagari";
    case FontScript::Japanese: return "Japanese";
    case FontScript::Korean: return "Korean";
    }
    return "Latin";
}

// One font at one pixel size: what a shaped run is measured and drawn with.
struct FontKey {
    FontScript script = FontScript::Latin;
    bool bold = false;
    int pixelSize = 16;

    constexpr bool operator==(const FontKey&) const = default;
};

} // namespace Platform::Text
