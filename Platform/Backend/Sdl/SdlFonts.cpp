/*
 * Measures text and supplies the fonts that draw it. Open maps a font file on first use and sets
 * up two readers over the same bytes: an SDL_ttf font for drawing and metrics, and a HarfBuzz font
 * for widths. MeasureRun and Metrics answer from caches keyed by family, weight and size, and
 * estimate from the pixel size when no font could be opened. Create has to start SDL_ttf before an
 * Impl exists, because the destructor of Impl shuts it down.
 */
#include "Platform/Backend/Sdl/SdlFontsImpl.h"

#include "Platform/Backend/Sdl/ShapedWidth.h"
#include "Platform/Log/Log.h"

#include <SDL.h>
#include <hb.h>

namespace Platform::Sdl {

namespace {

constexpr size_t MaxCachedWidths = 20000;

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

// Both measuring and drawing take the tag from here; different tags could shape the same run to
// different widths.
const char* ScriptTag(const Text::FontKey& key, std::string_view text)
{
    switch (key.script) {
    case Text::FontScript::Latin: return LatinScriptTag(text);
    case Text::FontScript::Devanagari: return "Deva";
    case Text::FontScript::Japanese: return "Hani";
    case Text::FontScript::Korean: return "Hang";
    }
    return "Latn";
}

} // namespace

void Fonts::Impl::HbFontDestroy::operator()(hb_font_t* font) const { hb_font_destroy(font); }
void Fonts::Impl::HbBufferDestroy::operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }

Fonts::Impl::Impl() : buffer(hb_buffer_create()) {}

Fonts::Impl::~Impl()
{
    // Members are destroyed only after this body, which would be after TTF_Quit, so the fonts are
    // closed by hand first. Their mapped bytes are still held at this point.
    for (auto& open : fonts) {
        open.font.reset();
        open.shaper.reset();
    }
    TTF_Quit();
}

const FontFileEntry& Fonts::Impl::File(Text::FontScript script, bool bold)
{
    const FontFileEntry& entry = finder.Find(script, bold);
    // Two slots per script, regular then bold, laid out as in Face: script 2 in bold is slot 5.
    bool& logged = faultsLogged[static_cast<size_t>(script) * 2 + (bold ? 1 : 0)];
    if (!logged && !entry.fault.empty()) Log::Error(entry.fault);
    logged = true;
    return entry;
}

Fonts::Impl::OpenFont& Fonts::Impl::Open(const Text::FontKey& key)
{
    OpenFont& open = fonts[Face(key)];
    if (open.tried) return open;
    // Set before anything can fail, so a font that cannot be opened is not tried, or logged, again
    // on each call.
    open.tried = true;
    const FontFileEntry& entry = File(key.script, key.bold);
    if (entry.path.empty()) return open;
    auto& mapped = mappedFiles[entry.path];
    if (!mapped) {
        std::string error;
        mapped = MappedFile::Open(entry.path, error);
        if (!mapped) {
            Log::Error("Fonts: cannot open " + entry.path + ": " + error);
            return open;
        }
    }
    SDL_RWops* bytes = SDL_RWFromConstMem(mapped->Data(), static_cast<int>(mapped->Size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once when opening
    // fails.
    open.font.reset(bytes ? TTF_OpenFontIndexRW(bytes, 1, key.pixelSize, entry.index) : nullptr);
    if (!open.font) {
        Log::Error("Fonts: cannot open " + entry.path + ": " + TTF_GetError());
        return open;
    }
    // SDL_ttf keeps reading from the mapping as glyphs are needed, so the entry shares ownership
    // of it.
    open.file = mapped;
    open.size = key.pixelSize;
    // Light hinting, as desktops draw interface text: glyphs are fitted to the pixel grid only
    // vertically, so they keep their designed widths and no font program has to run.
    TTF_SetFontHinting(open.font.get(), TTF_HINTING_LIGHT);
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(mapped->Data()), static_cast<unsigned>(mapped->Size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(entry.index));
    open.shaper.reset(hb_font_create(face));
    // The HarfBuzz font holds a reference to its face, and the face to its blob, so only the local
    // references are given up here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    loaded[static_cast<size_t>(key.script)] = true;
    return open;
}

TTF_Font* Fonts::Impl::Get(const Text::FontKey& key)
{
    OpenFont& open = Open(key);
    if (open.font && open.size != key.pixelSize) {
        // The size is recorded only on success; after a failure the next call tries again.
        if (TTF_SetFontSize(open.font.get(), key.pixelSize) == 0) open.size = key.pixelSize;
    }
    return open.font.get();
}

void Fonts::Impl::PrepareRun(TTF_Font* font, const Text::FontKey& key, std::string_view text)
{
    TTF_SetFontScriptName(font, ScriptTag(key, text));
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
}

float Fonts::Impl::MeasureRun(const Text::FontKey& key, std::string_view text)
{
    if (text.empty()) return 0;
    std::string cacheKey;
    cacheKey.reserve(text.size() + 4);
    uint32_t packed = Pack(key);
    // The key is the four packed bytes followed by the text. Their fixed length keeps the two
    // parts apart, so equal text in another size or weight gets its own entry.
    cacheKey.append(reinterpret_cast<const char*>(&packed), sizeof packed);
    cacheKey.append(text);
    auto it = widths.find(cacheKey);
    if (it != widths.end()) return it->second;
    float width = 0;
    OpenFont& open = Open(key);
    if (open.shaper && buffer) {
        width = static_cast<float>(ShapedWidth(open.shaper.get(), buffer.get(), key.pixelSize, ScriptTag(key, text), text));
    } else {
        // No font at all: a rough width keeps layout going.
        width = 0.5f * key.pixelSize * static_cast<float>(text.size());
    }
    // The whole cache is dropped when full, which bounds its memory without tracking the age of
    // entries. Widths still in use are simply measured again.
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
        // SDL_ttf gives the descent as a negative number below the baseline; here it is stored as
        // a positive distance.
        m.descent = static_cast<float>(-TTF_FontDescent(font));
        m.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    } else {
        // Rough proportions for a missing font: at 20 pixels the ascent is 16, the descent 4 and
        // the line height 24.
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
    // Entries that were tried without success have no font and are not counted.
    for (const auto& open : impl->fonts)
        if (open.font) ++count;
    return count;
}

bool Fonts::IsLoaded(Text::FontScript script) const { return impl->loaded[static_cast<size_t>(script)]; }

std::string Fonts::FontFile(Text::FontScript script, bool bold) const
{
    // Looks the file up without opening it, so asking does not change OpenFontCount or IsLoaded.
    const FontFileEntry& entry = impl->File(script, bold);
    if (entry.path.empty()) return {};
    return entry.path + "#" + std::to_string(entry.index);
}

} // namespace Platform::Sdl
