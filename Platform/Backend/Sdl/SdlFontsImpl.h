#pragma once

// Inside the SDL backend only: the open fonts behind Fonts.

#include "Platform/Backend/Sdl/FontFinder.h"
#include "Platform/Backend/Sdl/MappedFile.h"
#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Text/TextShaper.h"

#include <SDL_ttf.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct hb_font_t;
struct hb_buffer_t;

namespace Platform::Sdl {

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

    // Shapes with HarfBuzz on the font file itself, without loading a glyph: as wide as
    // SDL_ttf's rendering of the run.
    float MeasureRun(const Text::FontKey& font, std::string_view text) override;
    Text::FontMetrics Metrics(const Text::FontKey& font) override;

    const FontFileEntry& File(Text::FontScript script, bool bold);

    static uint32_t Pack(const Text::FontKey& key)
    {
        return (static_cast<uint32_t>(key.script) << 24) | (key.bold ? 1u << 23 : 0u) |
               (static_cast<uint32_t>(key.pixelSize) & 0x7FFFFF);
    }

    struct TtfClose {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct HbFontDestroy {
        void operator()(hb_font_t* font) const;
    };
    struct HbBufferDestroy {
        void operator()(hb_buffer_t* buffer) const;
    };

    // One family and weight: its file's bytes, SDL_ttf's font that draws, and HarfBuzz's font
    // that measures, both reading those bytes in place.
    struct OpenFont {
        std::shared_ptr<const MappedFile> file;
        std::unique_ptr<TTF_Font, TtfClose> font;
        std::unique_ptr<hb_font_t, HbFontDestroy> shaper;
        int size = 0;
        bool tried = false;
    };
    static size_t Face(const Text::FontKey& key) { return static_cast<size_t>(key.script) * 2 + (key.bold ? 1 : 0); }
    // Opens the family and weight of `key` once; the entry tells whether that worked.
    OpenFont& Open(const Text::FontKey& key);

    FontFinder finder;
    std::array<bool, Text::FontScriptCount * 2> faultsLogged{};
    // Both CJK families live in one collection: it is mapped once.
    std::unordered_map<std::string, std::shared_ptr<const MappedFile>> mappedFiles;
    std::array<OpenFont, Text::FontScriptCount * 2> fonts;
    std::unique_ptr<hb_buffer_t, HbBufferDestroy> buffer;
    std::unordered_map<uint32_t, Text::FontMetrics> metrics;
    std::unordered_map<std::string, float> widths;
    std::array<bool, Text::FontScriptCount> loaded{};
};

} // namespace Platform::Sdl
