#pragma once

#include "Platform/Services/UrlOpener.h"

#include <string>
#include <vector>

namespace TestSupport {

// A link opener that opens nothing and keeps every link it was given (after the opener's own
// checks let it through).
class RecordingUrlOpener final : public Platform::UrlOpener {
public:
    std::vector<std::string> opened;

protected:
    bool OpenAllowed(const std::string& link) override
    {
        opened.push_back(link);
        return true;
    }
};

} // namespace TestSupport
