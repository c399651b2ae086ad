#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Text {

// Conversions between the UTF-8 the game keeps its text in and UTF-16, whose code units are
// what word lengths and letter rules count. A malformed UTF-8 byte reads as U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
// The number of UTF-16 code units of a UTF-8 text (a character beyond U+FFFF counts two).
size_t Utf16Length(std::string_view utf8);
// Calls `visit(char32_t)` for each code point of a UTF-8 text.
template <class F>
void ForEachCodePoint(std::string_view utf8, F&& visit);

// Decodes one code point at `pos` and moves `pos` past it.
char32_t DecodeUtf8(std::string_view utf8, size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

template <class F>
void ForEachCodePoint(std::string_view utf8, F&& visit)
{
    size_t pos = 0;
    while (pos < utf8.size()) visit(DecodeUtf8(utf8, pos));
}

} // namespace Platform::Text
