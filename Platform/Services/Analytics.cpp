#include "Platform/Services/Analytics.h"

#include "Platform/Log/Log.h"

namespace Platform {

namespace {
Analytics* current = nullptr;
}

Analytics& Analytics::Current()
{
    static LocalAnalytics fallback;
    return current ? *current : fallback;
}

Analytics::Scope::Scope(Analytics& analytics) : previous(current) { current = &analytics; }
Analytics::Scope::~Scope() { current = previous; }

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters)
{
    std::string line = "Usage event: " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    Log::Info(line);
}

void LocalAnalytics::ResetAnalyticsData() { Log::Info("Usage analytics: collected data reset"); }

} // namespace Platform
