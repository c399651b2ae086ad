#pragma once

#include "Platform/Core/Installed.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

enum class AnalyticsDependencyStatus { Available, UnavailableMissing };
std::string_view StatusName(AnalyticsDependencyStatus status);

// Usage analytics: named events with optional text parameters, and a reset of what was
// collected. Events sent before the service is set up are taken as usual.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void ResetAnalyticsData() = 0;
    // Checks what the service needs; `done` gets the status later, on any thread.
    virtual void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) = 0;
    // Sets the service up once its dependencies are there.
    virtual void SetUp() = 0;

    static Analytics& Current() { return Installed<Analytics>::Require("analytics service"); }
    using Scope = Installed<Analytics>::Scope;
};

} // namespace Platform
