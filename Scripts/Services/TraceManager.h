#pragma once

#include "Scripts/Services/Singleton.h"

#include <string>

namespace Tandorel {

// Usage events without parameters.
class TraceManager : public Singleton<TraceManager> {
public:
    // Sends the event `key`; a failure is written to the error log and dropped.
    void Trace(const std::string& key);
};

} // namespace Tandorel
