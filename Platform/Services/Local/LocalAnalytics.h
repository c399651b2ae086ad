#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Services/Analytics.h"
#include "Platform/Services/Local/LocalServicesConfig.h"

#include <filesystem>

namespace Platform::Local {

// Usage analytics of the desktop: each event is appended as one line of JSON to a file (in
// the game, "analytics.jsonl" in the data folder):
//   {"time":"2025-01-01T12:00:00Z","name":"game_started","parameters":{"Language":"English"}}
// The reset empties the file. A file that cannot be written is reported once in the error log
// and the game goes on. The dependency check answers in the next frame, from the configuration.
class LocalAnalytics final : public Analytics {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    LocalAnalytics(const LocalServicesConfig& config, std::filesystem::path file);

    void LogEvent(const std::string& name, const Parameters& parameters = {}) override;
    void ResetAnalyticsData() override;
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done) override;
    void SetUp() override;

    bool IsSetUp() const { return setUp; }
    const std::filesystem::path& File() const { return file; }

private:
    void Failed(const std::string& what);

    const LocalServicesConfig& config;
    std::filesystem::path file;
    bool setUp = false;
    bool failureReported = false;
    LifeToken life;
};

} // namespace Platform::Local
