#pragma once

#include "Platform/Services/UrlOpener.h"

namespace Platform::Sdl {

// Opens links with SDL_OpenURL, which hands them to the desktop's handler of links directly
// (no shell). A failure is written to the error log with SDL's reason.
class SdlUrlOpener final : public UrlOpener {
protected:
    bool OpenAllowed(const std::string& link) override;
};

} // namespace Platform::Sdl
