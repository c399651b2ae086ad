#pragma once

#include "Platform/Text/FontScript.h"

#include <memory>
#include <string>

namespace Platform::Text {
class TextShaper;
}

namespace Platform::Sdl {

// The game's fonts: Noto Sans, Noto Sans Devanagari and Noto Sans CJK (JP for kana and kanji,
// KR for Hangul), regular and bold, found with fontconfig and opened with SDL_ttf, which shapes
// with HarfBuzz. Needs no window, so a headless run measures text exactly as a windowed one.
// A family's file is looked up and opened only when text of it is first measured or drawn;
// one open font per family and weight serves every size. Main thread only.
class Fonts {
public:
    struct Impl;

    // Starts SDL_ttf; on failure returns nullptr and sets `error`.
    static std::unique_ptr<Fonts> Create(std::string& error);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Measures with these fonts and caches every answer.
    Text::TextShaper& Shaper();

    // Open fonts (one per family and weight).
    int OpenFontCount() const;
    // Whether any font of the family was opened.
    bool IsLoaded(Text::FontScript script) const;
    // The file and face index fontconfig gives for a family; empty when none was found.
    std::string FontFile(Text::FontScript script, bool bold) const;

    Impl& GetImpl() { return *impl; }

private:
    explicit Fonts(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

} // namespace Platform::Sdl
