/*
 * Decodes, maps and re-encodes one code point at a time; `reserve` is only a guess, as byte
 * lengths can change.
 */
#include "Platform/Text/CaseMapping.h"

#include "Platform/Text/Utf.h"

#include <unicode/uchar.h>

namespace Platform::Text {

std::string ToUpperInvariant(std::string_view utf8)
{
    std::string upper;
    upper.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp) { AppendUtf8(upper, static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)))); });
    return upper;
}

} // namespace Platform::Text
