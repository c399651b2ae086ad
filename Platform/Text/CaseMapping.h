#pragma once

#include <string>
#include <string_view>

namespace Platform::Text {

// The culture-independent upper case of a UTF-8 text: each code point by its simple
// upper-case mapping, with no language's rules (Turkish ı and i both become I, ß stays ß).
std::string ToUpperInvariant(std::string_view utf8);

} // namespace Platform::Text
