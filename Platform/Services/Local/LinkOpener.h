#pragma once

#include <functional>
#include <string>

namespace Platform::Local {

// Opens a link for a dialog of the local services (the game hands in its URL opener).
using LinkOpener = std::function<void(const std::string& link)>;

} // namespace Platform::Local
