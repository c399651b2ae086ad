#pragma once

#include <string>

namespace Platform::Sdl {

// The per-user folder where the game may write (SDL's preference path for the organisation
// and the application), with a trailing separator; empty when SDL cannot tell one.
std::string PreferencePath(const char* organisation, const char* application);

} // namespace Platform::Sdl
