#pragma once

#include "Platform/Text/FontScript.h"

#include <string_view>
#include <vector>

namespace Platform::Text {

// A stretch of UTF-8 text drawn with one font family: [begin, end) in bytes.
struct ScriptRun {
    size_t begin = 0;
    size_t end = 0;
    FontScript script = FontScript::Latin;

    constexpr bool operator==(const ScriptRun&) const = default;
};

// The font family of one code point when it has a script of its own; Common and Inherited
// characters (spaces, digits, punctuation, combining marks) give none and take the family of
// the text around them.
bool StrongFontScript(char32_t codePoint, FontScript& script);

// Whether the font of `script` draws `codePoint`. The Latin font is the fallback and is asked
// for everything; the Devanagari font holds only its own letters and a little ASCII.
bool FontCovers(FontScript script, char32_t codePoint);

// Splits text into runs of one font family. Neutral characters join the run before them when
// its font draws them (so a Hindi sentence with its spaces and danda stays one run), else the
// run after them; a text of neutral characters only is one Latin run. Empty text gives none.
std::vector<ScriptRun> SplitScriptRuns(std::string_view utf8);

} // namespace Platform::Text
