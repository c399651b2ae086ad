#pragma once

#include <string>

namespace Tandorel {

// The found-word banner's rich text: a bold "NEW!" and three blanks for a word never found
// before, then " <b>", the word in capitals, " = " and the translation in capitals when there
// is one, "</b> - " and the description as it stands. The word, the translation and the
// description are escaped, so markup in them shows as typed. Upper case is culture-independent.
std::string BannerText(bool isNew, const std::string& word, const std::string& translation, const std::string& description);

} // namespace Tandorel
