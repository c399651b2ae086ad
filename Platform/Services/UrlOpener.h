#pragma once

#include "Platform/Core/Installed.h"

#include <string>
#include <string_view>

namespace Platform {

// Opens a link with the system's handler of links (the browser, the mail app). Everything the
// game opens goes through here. Only "mailto:", "https:" and "http:" links are opened (the
// scheme compared ignoring case); any other link, and any link holding a control character
// or a space, is refused with an error line naming it. No shell is ever involved.
//
// Current() is the installed opener, or the logging one when none is installed: a run
// without a window writes "Open URL: <link>" to the information log instead of opening.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the link was handed to the system (or logged); false when it was refused or
    // the system could not open it (an error line says why).
    bool Open(const std::string& link);

    // Whether `link` is one the game may open: an allowed scheme and no control character.
    static bool IsAllowed(std::string_view link);
    // Whether `link` is an allowed web link: https: or http:, the scheme in any case.
    static bool IsWebLink(std::string_view link);

    static UrlOpener& Current();
    using Scope = Installed<UrlOpener>::Scope;

protected:
    // Opens a link that passed IsAllowed.
    virtual bool OpenAllowed(const std::string& link) = 0;
};

// Writes "Open URL: <link>" to the information log; opens nothing.
class LoggingUrlOpener final : public UrlOpener {
protected:
    bool OpenAllowed(const std::string& link) override;
};

} // namespace Platform
