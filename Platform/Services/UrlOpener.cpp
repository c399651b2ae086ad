#include "Platform/Services/UrlOpener.h"

#include "Platform/Log/Log.h"

#include <array>

namespace Platform {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool UrlOpener::IsAllowed(std::string_view link)
{
    static constexpr std::array<std::string_view, 3> schemes {"mailto:", "https:", "http:"};
    bool scheme = false;
    for (auto allowed : schemes) scheme = scheme || StartsWithIgnoringCase(link, allowed);
    if (!scheme) return false;
    // A link is one token: a space or control character can only come from text that was not
    // encoded, and would reach the handler as something else than what was meant.
    for (unsigned char c : link)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

bool UrlOpener::IsWebLink(std::string_view link)
{
    return (StartsWithIgnoringCase(link, "https:") || StartsWithIgnoringCase(link, "http:")) && IsAllowed(link);
}

bool UrlOpener::Open(const std::string& link)
{
    if (!IsAllowed(link)) {
        Log::Error("Refused to open the link \"" + link + "\": only mailto:, https: and http: links without spaces or "
                   "control characters are opened");
        return false;
    }
    return OpenAllowed(link);
}

UrlOpener& UrlOpener::Current()
{
    static LoggingUrlOpener fallback;
    UrlOpener* installed = Installed<UrlOpener>::Get();
    return installed ? *installed : fallback;
}

bool LoggingUrlOpener::OpenAllowed(const std::string& link)
{
    Log::Info("Open URL: " + link);
    return true;
}

} // namespace Platform
