#pragma once

#include "Platform/Scene/Installed.h"

#include <string>
#include <utility>
#include <vector>

namespace Platform {

// Usage analytics: named events with optional text parameters, and a reset of what was
// collected. The local implementation writes each event to the information log.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void ResetAnalyticsData() = 0;

    static Analytics& Current();
    using Scope = Installed<Analytics>::Scope;
};

class LocalAnalytics final : public Analytics {
public:
    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void ResetAnalyticsData() override;
};

} // namespace Platform
