/*
 * Cuts text into runs by font family. StrongFontScript decides for characters with a script of
 * their own; the others are neutral and go to a neighbour whose font FontCovers accepts.
 * SplitScriptRuns makes one pass and holds back a neutral stretch it cannot place until the next
 * strong character or the end of the text. The runs come out in order and without gaps, so
 * together they cover every byte.
 */
#include "Platform/Text/ScriptRuns.h"

#include "Platform/Text/Utf.h"

#include <unicode/uscript.h>

namespace Platform::Text {

namespace {

// Both ends are part of the range.
bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// CJK punctuation, the prolonged sound mark and full-width forms are Common in Unicode but only
// the CJK fonts draw them.
bool IsCjkSymbol(char32_t c)
{
    return InRange(c, 0x3000, 0x303F) || InRange(c, 0x30FB, 0x30FC) || InRange(c, 0xFF00, 0xFFEF) ||
           InRange(c, 0x3200, 0x33FF);
}

} // namespace

// Leaves `script` unwritten when it returns false, so callers must test the result first.
bool StrongFontScript(char32_t c, FontScript& script)
{
    // Comes before the lookup, which would leave those that are Common without a family.
    if (IsCjkSymbol(c)) {
        script = FontScript::Japanese;
        return true;
    }
    UErrorCode error = U_ZERO_ERROR;
    UScriptCode code = uscript_getScript(static_cast<UChar32>(c), &error);
    // A failed lookup makes the character neutral.
    if (U_FAILURE(error)) code = USCRIPT_COMMON;
    switch (code) {
    case USCRIPT_COMMON:
    case USCRIPT_INHERITED:
    case USCRIPT_INVALID_CODE:
        return false;
    case USCRIPT_DEVANAGARI:
        script = FontScript::Devanagari;
        return true;
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_KATAKANA_OR_HIRAGANA:
    // Ideographs take the Japanese family even in the middle of Hangul.
    case USCRIPT_HAN:
        script = FontScript::Japanese;
        return true;
    case USCRIPT_HANGUL:
        script = FontScript::Korean;
        return true;
    default:
        script = FontScript::Latin;
        return true;
    }
}

bool FontCovers(FontScript script, char32_t c)
{
    switch (script) {
    case FontScript::Latin:
    case FontScript::Japanese:
    case FontScript::Korean:
        return true;
    case FontScript::Devanagari:
        // The ASCII and general punctuation that Noto Sans Devanagari carries besides its letters.
        return InRange(c, 0x20, 0x23) || c == 0x25 || InRange(c, 0x27, 0x3F) || InRange(c, 0x5B, 0x5F) ||
               InRange(c, 0x7B, 0x7E) || c == 0xA0 || c == 0xAD || c == 0xD7 || c == 0xF7 ||
               InRange(c, 0x900, 0x97F) || InRange(c, 0x1CD0, 0x1CF9) || InRange(c, 0x200B, 0x200D) ||
               c == 0x2010 || InRange(c, 0x2013, 0x2014) || InRange(c, 0x2018, 0x2019) ||
               InRange(c, 0x201C, 0x201D) || c == 0x2026 || c == 0x20B9 || c == 0x2212 || c == 0x25CC ||
               InRange(c, 0xA830, 0xA839) || InRange(c, 0xA8E0, 0xA8FF);
    }
    return true;
}

std::vector<ScriptRun> SplitScriptRuns(std::string_view text)
{
    std::vector<ScriptRun> runs;
    // Neutral characters not yet placed: [pendingBegin, pos).
    size_t pendingBegin = 0;
    bool pending = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t at = pos;
        char32_t c = DecodeUtf8(text, pos);
        FontScript script;
        if (!StrongFontScript(c, script)) {
            // Once a stretch is held back, later neutrals stay with it even if the run before
            // could draw them; joining them there would put text out of order.
            if (!runs.empty() && !pending && runs.back().end == at && FontCovers(runs.back().script, c)) {
                runs.back().end = pos;
            } else if (!pending) {
                pending = true;
                pendingBegin = at;
            }
            continue;
        }
        if (pending) {
            // The neutral stretch joins this run when its font draws all of it; else it is Latin.
            bool covered = true;
            // Reads the held stretch again, as one character the font lacks is enough to turn the
            // whole stretch Latin. In "क & ख" the first run takes the space and is [0, 4); "& " is
            // held, Devanagari lacks '&', so [4, 6) becomes Latin and "ख" starts a run at 6.
            for (size_t p = pendingBegin; p < at && covered;) covered = FontCovers(script, DecodeUtf8(text, p));
            if (covered) {
                // The coming run now starts with the held stretch: "1 가" gives one Korean run, [0,
                // 5).
                at = pendingBegin;
            } else if (!runs.empty() && runs.back().script == FontScript::Latin && runs.back().end == pendingBegin) {
                runs.back().end = at;
            } else {
                runs.push_back({pendingBegin, at, FontScript::Latin});
            }
            pending = false;
        }
        if (!runs.empty() && runs.back().script == script && runs.back().end == at)
            runs.back().end = pos;
        else
            runs.push_back({at, pos, script});
    }
    // No strong character followed, so what is still held goes to the fallback font.
    if (pending) {
        if (!runs.empty() && runs.back().end == pendingBegin && runs.back().script == FontScript::Latin)
            runs.back().end = text.size();
        else
            runs.push_back({pendingBegin, text.size(), FontScript::Latin});
    }
    return runs;
}

} // namespace Platform::Text
