#pragma once

#include <string>
#include <string_view>

namespace Platform::Text {

// Percent-encodes a UTF-8 text for a URI component such as a mailto link's subject or body:
// every byte that is not an ASCII letter, a digit, "-", ".", "_" or "~" becomes "%" and two
// upper-case hexadecimal digits. So "a&b" gives "a%26b", a line break "\r\n" gives "%0D%0A",
// and "ж" gives "%D0%B6".
std::string PercentEncode(std::string_view utf8);

} // namespace Platform::Text
