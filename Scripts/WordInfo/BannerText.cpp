/*
 * Builds the banner line for a found word; a known word HUND with translation DOG starts " <b>HUND
 * = DOG</b> - ".
 */
#include "Scripts/WordInfo/BannerText.h"

#include "Platform/Text/CaseMapping.h"
#include "Platform/Text/RichText.h"

namespace Tandorel {

std::string BannerText(bool isNew, const std::string& word, const std::string& translation, const std::string& description)
{
    using Platform::Text::EscapeRichText;
    using Platform::Text::ToUpperInvariant;
    std::string text = isNew ? "<b>NEW!</b>   " : "";
    // Capitals come before escaping, so upper-casing cannot alter what the escaping puts in.
    text += " <b>" + EscapeRichText(ToUpperInvariant(word));
    if (!translation.empty()) text += " = " + EscapeRichText(ToUpperInvariant(translation));
    text += "</b> - " + EscapeRichText(description);
    return text;
}

} // namespace Tandorel
