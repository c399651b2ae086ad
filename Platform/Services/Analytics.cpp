#include "Platform/Services/Analytics.h"

#include "Platform/Log/Log.h"

namespace Platform {

Analytics& Analytics::Current()
{
    static LocalAnalytics fallback;
    Analytics* installed = Installed<Analytics>::Get();
    return installed ? *installed : fallback;
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters)
{
    std::string line = "Usage event: " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    Log::Info(line);
}

void LocalAnalytics::ResetAnalyticsData() { Log::Info("Usage analytics: collected data reset"); }

} // namespace Platform
