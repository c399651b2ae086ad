/*
 * Appends usage events to a file as lines of JSON, empties that file on request and answers the
 * dependency check from the configuration. LogEvent and ResetAnalyticsData open the file anew on
 * each call, so no handle is held between them, and both hand a stream they find failed to Failed.
 * LogEvent does not look at setUp: events are written whether or not SetUp has run.
 */
#include "Platform/Services/Local/LocalAnalytics.h"

#include "Platform/Json/Json.h"
#include "Platform/Json/TimeText.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/Time/Clock.h"

#include <fstream>

namespace Platform::Local {

LocalAnalytics::LocalAnalytics(const LocalServicesConfig& config, std::filesystem::path file)
    : config(config), file(std::move(file))
{
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters)
{
    Json::Document line = Json::Document::object();
    line["time"] = Json::FormatDateTime(Clock::Current().UtcNow(), Clock::Current().Zone());
    line["name"] = name;
    line["parameters"] = Json::Document::object();
    for (const auto& [key, value] : parameters) line["parameters"][key] = value;
    // Append mode creates a missing file and keeps the earlier lines; binary mode keeps the line
    // end a single '\n' on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out) out << line.dump() << '\n';
    if (!out) Failed("record the usage event \"" + name + "\"");
}

void LocalAnalytics::ResetAnalyticsData()
{
    // Opening with trunc is what empties the file; nothing is written afterwards.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Failed("empty it");
        return;
    }
    Log::Info("Usage analytics: collected data reset");
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> done)
{
    // The outcome and the callback are parameters, not captures: a coroutine's frame keeps its
    // parameters, while captures would go with the lambda when this method returns.
    auto check = [](AnalyticsOutcome outcome, std::function<void(AnalyticsDependencyStatus)> done) -> Task {
        co_await NextFrame();
        if (done)
            done(outcome == AnalyticsOutcome::Available ? AnalyticsDependencyStatus::Available
                                                        : AnalyticsDependencyStatus::UnavailableMissing);
    };
    Spawn(check(config.analytics, std::move(done)), life.Watch());
}

void LocalAnalytics::SetUp()
{
    if (setUp) return;
    setUp = true;
    Log::Info("Usage analytics: set up, events go to " + file.string());
}

void LocalAnalytics::Failed(const std::string& what)
{
    // One flag serves both writing and resetting and is never cleared, so a failed reset also
    // silences later failures of LogEvent.
    if (failureReported) return;
    failureReported = true;
    Log::Error("Usage analytics: cannot write " + file.string() + " to " + what +
               "; the game goes on, and later failures of the file are not reported again");
}

} // namespace Platform::Local
