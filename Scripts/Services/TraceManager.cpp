/*
 * Forwards an event to the platform's analytics; a std::exception thrown there ends in the log, so
 * the caller's work goes on.
 */
#include "Scripts/Services/TraceManager.h"

#include "Platform/Log/Log.h"
#include "Platform/Services/Analytics.h"

#include <exception>

namespace Tandorel {

void TraceManager::Trace(const std::string& key)
{
    try {
        Platform::Analytics::Current().LogEvent(key);
    } catch (const std::exception& e) {
        Platform::Log::Error(e.what());
    }
}

} // namespace Tandorel
