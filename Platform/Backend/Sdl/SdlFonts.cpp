#include "Platform/Backend/Sdl/SdlFontsImpl.h"

#include "Platform/Log/Log.h"

#include <fontconfig/fontconfig.h>

#include <SDL.h>

#include <cmath>

namespace Platform::Sdl {

namespace {

constexpr size_t MaxCachedWidths = 20000;

const char* FamilyName(Text::FontScript script)
{
    switch (script) {
    case Text::FontScript::Latin: return "Noto Sans";
    case Text::FontScript::Devanagari: return "Noto Sans Devanagari";
    case Text::FontScript::Japanese: return "Noto Sans CJK JP";
    case Text::FontScript::Korean: return "Noto Sans CJK KR";
    }
    return "Noto Sans";
}

// HarfBuzz's script tag for a run of the Latin family: it draws Cyrillic and Greek as well.
const char* LatinScriptTag(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xD0 && c <= 0xD4) return "Cyrl"; // U+0400..U+052F
        if (c >= 0xCD && c <= 0xCF) return "Grek";  // U+0370..U+03FF
    }
    return "Latn";
}

} // namespace

Fonts::Impl::Impl() = default;

Fonts::Impl::~Impl()
{
    for (auto& open : fonts)
        if (open.font) TTF_CloseFont(open.font);
    TTF_Quit();
}

FontFileEntry& Fonts::Impl::File(Text::FontScript script, bool bold)
{
    FontFileEntry& entry = files[static_cast<size_t>(script) * 2 + (bold ? 1 : 0)];
    if (entry.searched) return entry;
    entry.searched = true;
    if (!fontconfigReady) {
        if (!FcInit()) {
            Log::Error("Fonts: fontconfig could not be started; no text can be drawn");
            return entry;
        }
        fontconfigReady = true;
    }
    const char* family = FamilyName(script);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        Log::Error(std::string("Fonts: fontconfig finds no font for ") + family);
        return entry;
    }
    FcChar8* file = nullptr;
    FcChar8* matchedFamily = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        entry.path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) entry.index = index;
    }
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) != FcResultMatch || !matchedFamily ||
        std::string_view(reinterpret_cast<const char*>(matchedFamily)) != family) {
        // Still usable, but the text will not look as intended.
        Log::Error(std::string("Fonts: ") + family + " is not installed (install fonts-noto-core and fonts-noto-cjk); using " +
                   (entry.path.empty() ? std::string("nothing") : entry.path));
    }
    FcPatternDestroy(match);
    return entry;
}

TTF_Font* Fonts::Impl::Get(const Text::FontKey& key)
{
    OpenFont& open = fonts[Face(key)];
    if (!open.tried) {
        open.tried = true;
        FontFileEntry& file = File(key.script, key.bold);
        if (!file.path.empty()) {
            open.font = TTF_OpenFontIndex(file.path.c_str(), key.pixelSize, file.index);
            if (open.font)
                open.size = key.pixelSize;
            else
                Log::Error("Fonts: cannot open " + file.path + ": " + TTF_GetError());
        }
        if (open.font) loaded[static_cast<size_t>(key.script)] = true;
    }
    if (open.font && open.size != key.pixelSize) {
        if (TTF_SetFontSize(open.font, key.pixelSize) == 0) open.size = key.pixelSize;
    }
    return open.font;
}

void Fonts::Impl::PrepareRun(TTF_Font* font, const Text::FontKey& key, std::string_view text)
{
    const char* tag = "Latn";
    switch (key.script) {
    case Text::FontScript::Latin: tag = LatinScriptTag(text); break;
    case Text::FontScript::Devanagari: tag = "Deva"; break;
    case Text::FontScript::Japanese: tag = "Hani"; break;
    case Text::FontScript::Korean: tag = "Hang"; break;
    }
    TTF_SetFontScriptName(font, tag);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
}

float Fonts::Impl::MeasureRun(const Text::FontKey& key, std::string_view text)
{
    if (text.empty()) return 0;
    std::string cacheKey;
    cacheKey.reserve(text.size() + 4);
    uint32_t packed = Pack(key);
    cacheKey.append(reinterpret_cast<const char*>(&packed), sizeof packed);
    cacheKey.append(text);
    auto it = widths.find(cacheKey);
    if (it != widths.end()) return it->second;
    float width = 0;
    if (TTF_Font* font = Get(key)) {
        PrepareRun(font, key, text);
        std::string zeroTerminated(text);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, zeroTerminated.c_str(), &w, &h) == 0) width = static_cast<float>(w);
    } else {
        // No font at all: a rough width keeps layout going.
        width = 0.5f * key.pixelSize * static_cast<float>(text.size());
    }
    if (widths.size() >= MaxCachedWidths) widths.clear();
    widths.emplace(std::move(cacheKey), width);
    return width;
}

Text::FontMetrics Fonts::Impl::Metrics(const Text::FontKey& key)
{
    uint32_t packed = Pack(key);
    auto it = metrics.find(packed);
    if (it != metrics.end()) return it->second;
    Text::FontMetrics m;
    if (TTF_Font* font = Get(key)) {
        m.ascent = static_cast<float>(TTF_FontAscent(font));
        m.descent = static_cast<float>(-TTF_FontDescent(font));
        m.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    } else {
        m.ascent = 0.8f * key.pixelSize;
        m.descent = 0.2f * key.pixelSize;
        m.lineHeight = 1.2f * key.pixelSize;
    }
    metrics.emplace(packed, m);
    return m;
}

std::unique_ptr<Fonts> Fonts::Create(std::string& error)
{
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    return std::unique_ptr<Fonts>(new Fonts(std::make_unique<Impl>()));
}

Fonts::Fonts(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
Fonts::~Fonts() = default;

Text::TextShaper& Fonts::Shaper() { return *impl; }

int Fonts::OpenFontCount() const
{
    int count = 0;
    for (const auto& open : impl->fonts)
        if (open.font) ++count;
    return count;
}

bool Fonts::IsLoaded(Text::FontScript script) const { return impl->loaded[static_cast<size_t>(script)]; }

std::string Fonts::FontFile(Text::FontScript script, bool bold) const
{
    const FontFileEntry& entry = impl->File(script, bold);
    if (entry.path.empty()) return {};
    return entry.path + "#" + std::to_string(entry.index);
}

} // namespace Platform::Sdl
