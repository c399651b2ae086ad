/*
 * Turns a nickname into one-line label text and tests text for blankness, both by decoding UTF-8
 * one code point at a time.
 */
#include "Scripts/NickNameDisplay.h"

#include "Platform/Text/Utf.h"

#include <unicode/uchar.h>

namespace Tandorel {

std::string NickNameForDisplay(std::string_view nickName, size_t maxCodePoints)
{
    std::string out;
    out.reserve(nickName.size() < 256 ? nickName.size() : 256);
    size_t count = 0;
    size_t pos = 0;
    while (pos < nickName.size()) {
        // Tested only while input remains: with a limit of 40, a name of 40 code points stays
        // whole and one of 41 becomes 40 plus the ellipsis.
        if (count == maxCodePoints) {
            out += "\u2026";
            break;
        }
        char32_t c = Platform::Text::DecodeUtf8(nickName, pos);
        if (u_iscntrl(static_cast<UChar32>(c)) || c == U'\u2028' || c == U'\u2029') c = U' ';
        Platform::Text::AppendUtf8(out, c);
        ++count;
    }
    return out;
}

bool IsBlank(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size())
        if (!u_isUWhiteSpace(static_cast<UChar32>(Platform::Text::DecodeUtf8(text, pos)))) return false;
    return true;
}

} // namespace Tandorel
