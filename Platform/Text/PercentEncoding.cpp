/*
 * Works on bytes, not characters, so a two-byte character gives two escapes, six characters in
 * all.
 */
#include "Platform/Text/PercentEncoding.h"

namespace Platform::Text {

std::string PercentEncode(std::string_view utf8)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8.size() * 3);
    // `unsigned char` keeps bytes from 0x80 up positive, so `c >> 4` stays within 0 to 15.
    for (unsigned char c : utf8) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                          || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

} // namespace Platform::Text
