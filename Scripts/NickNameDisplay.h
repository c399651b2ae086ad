#pragma once

#include <string>
#include <string_view>

namespace Tandorel {

// A nickname as a label shows it: control characters and line or paragraph separators become
// spaces, so the name keeps to one line, and a name of more than `maxCodePoints` code points
// is cut there and ends in "…". The stored nickname is never changed; this is only its look.
// Labels that show it keep rich text off, so markup shows as typed.
std::string NickNameForDisplay(std::string_view nickName, size_t maxCodePoints = 40);

// True when `text` is empty or holds only white space (Unicode's White_Space property, so a
// no-break or ideographic space counts as well).
bool IsBlank(std::string_view text);

} // namespace Tandorel
