#pragma once

#include "Scripts/Languages.h"

#include <string>
#include <string_view>

namespace Tandorel {

// The address that word reports are mailed to; a setting of the build.
const std::string& SupportAddress();

// The mail link that reports a word: "mailto:", the address, "?subject=" with the subject
// "Tandorel - report word", "&body=" with five lines ("Word: ", "Translation: ",
// "Language: " with the language's value name, "Category: " and "Reason (optional):"), joined
// by carriage return and line feed. Subject and body are percent-encoded as UTF-8, so any
// word, translation or category arrives in the mail as it was.
std::string ReportWordLink(std::string_view address, const std::string& word, const std::string& translation,
                           Languages language, const std::string& category);

} // namespace Tandorel
