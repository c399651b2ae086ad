/*
 * Composes the mail link for reporting a word from its parts.
 */
#include "Scripts/WordInfo/ReportMail.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Text/PercentEncoding.h"

namespace Tandorel {

std::string ReportWordLink(std::string_view address, const std::string& word, const std::string& translation,
                           Languages language, const std::string& category)
{
    const std::string body = "Word: " + word + "\r\nTranslation: " + translation + "\r\nLanguage: "
                             + Platform::Json::EnumName(language) + "\r\nCategory: " + category
                             + "\r\nReason (optional):";
    using Platform::Text::PercentEncode;
    // Encoding keeps a "&" or a line break in the body from cutting the link short. The address
    // goes in as it is, so it must already suit a link.
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode("Tandorel - report word")
           + "&body=" + PercentEncode(body);
}

} // namespace Tandorel
