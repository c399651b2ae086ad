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

    // The open font of a key's family and weight, set to the key's size; opened on first use;
    // nullptr when it cannot be opened (the fault is logged once per family and weight). One
    // font serves every size: changing the size of an open font costs far less than opening
    // the file again (the CJK collection takes milliseconds), and what is measured or drawn at
    // a size is cached, so sizes rarely change back and forth.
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

    struct OpenFont {
        TTF_Font* font = nullptr;
        int size = 0;
        bool tried = false;
    };
    static size_t Face(const Text::FontKey& key) { return static_cast<size_t>(key.script) * 2 + (key.bold ? 1 : 0); }

    std::array<FontFileEntry, Text::FontScriptCount * 2> files;
    std::array<OpenFont, Text::FontScriptCount * 2> fonts;
    std::unordered_map<uint32_t, Text::FontMetrics> metrics;
    std::unordered_map<std::string, float> widths;
    std::array<bool, Text::FontScriptCount> loaded{};
    bool fontconfigReady = false;
};

} // namespace Platform::Sdl
