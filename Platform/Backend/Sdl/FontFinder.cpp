/*
 * Finds font files through fontconfig on a worker thread and hands them over in a table guarded by
 * a mutex. The worker fills a slot, marks it ready and wakes whoever waits; Find blocks until its
 * slot is ready or the worker is done, and then fills a slot the worker left out. A ready slot is
 * not written again, so the references Find returns stay valid as long as the finder.
 */
#include "Platform/Backend/Sdl/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace Platform::Sdl {

namespace {

using Text::FontScript;

const char* FamilyName(FontScript script)
{
    switch (script) {
    case FontScript::Latin: return "Noto Sans";
    case FontScript::Devanagari: return "Noto Sans Devanagari";
    case FontScript::Japanese: return "Noto Sans CJK JP";
    case FontScript::Korean: return "Noto Sans CJK KR";
    }
    return "Noto Sans";
}

FontFileEntry LookUp(FontScript script, bool bold)
{
    FontFileEntry entry;
    const char* family = FamilyName(script);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Gives the nearest font rather than failing when the family is missing, which is why the
    // family name is compared below. The two substitutions above must come before it.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        entry.fault = std::string("Fonts: fontconfig finds no font for ") + family;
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
        entry.fault = std::string("Fonts: ") + family + " is not installed (install fonts-noto-core and fonts-noto-cjk); using " +
                      (entry.path.empty() ? std::string("nothing") : entry.path);
    }
    // The file and family strings belong to the match, so they are copied into the entry before
    // this.
    FcPatternDestroy(match);
    return entry;
}

} // namespace

// The thread uses the other members at once, so worker must stay the last one declared.
FontFinder::FontFinder() : worker([this] { LookUpAll(); }) {}

FontFinder::~FontFinder() { worker.join(); }

FontFileEntry FontFinder::LookUpOne(FontScript script, bool bold) const
{
    if (started) return LookUp(script, bold);
    FontFileEntry entry;
    entry.fault = "Fonts: fontconfig could not be started; no text can be drawn";
    return entry;
}

void FontFinder::LookUpAll()
{
    // Regular text of every family first (the language menu shows them all), then the bold
    // Latin of titles and buttons. The bold of the other families is rare: it is looked up when
    // it is first asked for.
    constexpr std::array<std::pair<FontScript, bool>, 5> early{{
        {FontScript::Latin, false},
        {FontScript::Latin, true},
        {FontScript::Devanagari, false},
        {FontScript::Japanese, false},
        {FontScript::Korean, false},
    }};
    // Written without the lock, but before the first locked update of ready; Find reads it only
    // after seeing ready or done under the mutex.
    started = FcInit();
    for (auto [script, bold] : early) {
        // Searches outside the lock, so Find can fetch a finished slot meanwhile.
        FontFileEntry entry = LookUpOne(script, bold);
        std::lock_guard lock(mutex);
        entries[Slot(script, bold)] = std::move(entry);
        ready[Slot(script, bold)] = true;
        found.notify_all();
    }
    std::lock_guard lock(mutex);
    done = true;
    found.notify_all();
}

const FontFileEntry& FontFinder::Find(FontScript script, bool bold)
{
    size_t slot = Slot(script, bold);
    std::unique_lock lock(mutex);
    // A slot outside the early list, such as bold Korean, waits for done and is then looked up on
    // the calling thread.
    found.wait(lock, [&] { return ready[slot] || done; });
    if (!ready[slot]) {
        entries[slot] = LookUpOne(script, bold);
        ready[slot] = true;
    }
    return entries[slot];
}

} // namespace Platform::Sdl
