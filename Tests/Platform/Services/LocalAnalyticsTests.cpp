/*
 * Covers usage events that are written to a local file as one JSON object a line, stamped by a
 * clock the test controls. The file is read back straight after LogEvent, so an event must be
 * written out before the call returns. The dependency check answers through a callback instead,
 * when a frame runs.
 */
#include "Platform/Json/Json.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Local/LocalAnalytics.h"
#include "Tests/Platform/Scene/Recorder.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

using namespace Platform;
using namespace Platform::Local;

namespace {

// A file that cannot be opened gives no lines, just as an empty one does.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The clock scope is built from the rig's clock, so the rig must stay declared before it.
struct UsageEvents : ::testing::Test {
    TestSupport::SceneRig rig;
    Clock::Scope clockScope {rig.clock};
    TestSupport::TempFolder folder;
    LocalServicesConfig config;
};

} // namespace

TEST_F(UsageEvents, EventsAreAppendedOneLineEachAndTheResetEmptiesTheFile)
{
    LocalAnalytics analytics(config, folder.Path() / "analytics.jsonl");
    analytics.LogEvent("game_started", {{"Language", "English"}, {"Category", "Animals"}, {"Difficulty", "Easy"}});
    // One second on the clock moves the next stamp from 12:00:00Z to 12:00:01Z.
    rig.clock.Advance(TimeSpan(TimeSpan::TicksPerSecond));
    analytics.LogEvent("interstatial_ready");

    auto lines = Lines(analytics.File());
    ASSERT_EQ(lines.size(), 2u);
    // Parameters keep the order of the call; sorted by name, Category would come first.
    EXPECT_EQ(lines[0], R"({"time":"2025-01-01T12:00:00Z","name":"game_started","parameters":)"
                        R"({"Language":"English","Category":"Animals","Difficulty":"Easy"}})");
    EXPECT_EQ(lines[1], R"({"time":"2025-01-01T12:00:01Z","name":"interstatial_ready","parameters":{}})");

    analytics.ResetAnalyticsData();
    EXPECT_TRUE(Lines(analytics.File()).empty());
    analytics.LogEvent("game_finished");
    EXPECT_EQ(Lines(analytics.File()).size(), 1u) << "events after a reset go on into the emptied file";
}

TEST_F(UsageEvents, AFileThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn)
{
    // The folder does not exist, so the file cannot be opened. Three calls run into this, and the
    // log may hold one error for them all.
    LocalAnalytics analytics(config, folder.Path() / "missing-folder" / "analytics.jsonl");
    Log::Capture log;
    analytics.LogEvent("game_started");
    analytics.LogEvent("game_finished");
    analytics.ResetAnalyticsData();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("missing-folder/analytics.jsonl"), std::string::npos) << log.Errors()[0];
}

TEST_F(UsageEvents, TheDependencyCheckAnswersInTheNextFrameAsConfigured)
{
    for (auto outcome : {AnalyticsOutcome::Available, AnalyticsOutcome::Missing}) {
        config.analytics = outcome;
        LocalAnalytics analytics(config, folder.Path() / "analytics.jsonl");
        std::optional<AnalyticsDependencyStatus> status;
        // The callback writes to a local of this pass, so the frame that brings the answer must
        // run before the pass ends.
        analytics.CheckAndFixDependencies([&](AnalyticsDependencyStatus s) { status = s; });
        EXPECT_FALSE(status) << "the check is not waited for";
        rig.Frames(1);
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, outcome == AnalyticsOutcome::Available ? AnalyticsDependencyStatus::Available
                                                                  : AnalyticsDependencyStatus::UnavailableMissing);
    }
    EXPECT_EQ(StatusName(AnalyticsDependencyStatus::UnavailableMissing), "UnavailableMissing");
}
