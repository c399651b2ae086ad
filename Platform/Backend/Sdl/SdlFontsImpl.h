#pragma once

// Inside the SDL backend only: the open fonts behind Fonts.

#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Text/TextShaper.h"

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform::Sdl {

struct FontFileEntry {
    bool searched = false;
    std::string path; // empty when fontconfig gave nothing usable
    int index = 0;
};

struct Fonts::Impl final : Text::TextShaper {
    Impl();
    ~Impl() override;

    // The open font for a key, opened on first use; nullptr when it cannot be opened (the
    // fault is logged once per family and weight).
    TTF_Font* Get(const Text::FontKey& key);
    // Sets HarfBuzz's script for the run before it is shaped.
    void PrepareRun(TTF_Font* font, const Text::FontKey& key, std::string_view text);

    float MeasureRun(const Text::FontKey& font, std::string_view text) override;
    Text::FontMetrics Metrics(const Text::FontKey& font) override;

    FontFileEntry& File(Text::FontScript script, bool bold);

    static uint32_t Pack(const Text::FontKey& key)
    {
        return (static_cast<uint32_t>(key.script) << 24) | (key.bold ? 1u << 23 : 0u) |
               (static_cast<uint32_t>(key.pixelSize) & 0x7FFFFF);
    }

    std::array<FontFileEntry, Text::FontScriptCount * 2> files;
    std::unordered_map<uint32_t, TTF_Font*> fonts;
    std::unordered_map<uint32_t, Text::FontMetrics> metrics;
    std::unordered_map<std::string, float> widths;
    std::array<bool, Text::FontScriptCount> loaded{};
    bool fontconfigReady = false;
};

} // namespace Platform::Sdl
