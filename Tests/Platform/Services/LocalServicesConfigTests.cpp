/*
 * Feeds JSON text to the reader of the local service settings. Members left out take their
 * defaults, and each outcome word becomes the matching enumerator. A text with a fault yields no
 * settings at all but a message that names the source and, where one member is at fault, its
 * dotted path. The result must be tested before it is used, as it is empty on failure.
 */
#include "Platform/Services/Local/LocalServicesConfig.h"

#include <gtest/gtest.h>

using namespace Platform::Local;

TEST(LocalServicesConfig, EveryMemberIsOptionalAndEachOutcomeReadsAsNamed)
{
    std::string error;
    // The settings come from the first argument; the second is only the name that messages give to
    // their source.
    auto defaults = ParseLocalServicesConfig("{}", "empty.json", error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->rewarded, RewardedOutcome::Player);
    EXPECT_EQ(defaults->interstitial, InterstitialOutcome::Player);
    EXPECT_EQ(defaults->banner, BannerOutcome::Fill);
    EXPECT_EQ(defaults->consentForm, ConsentFormOutcome::Player);
    EXPECT_EQ(defaults->notifications, PermissionOutcome::Player);
    EXPECT_EQ(defaults->review, ReviewOutcome::Player);

    // The outcomes for rewarded, interstitial, banner, form, notifications and review all differ
    // from the defaults checked above, so a member that was skipped over would show.
    auto all = ParseLocalServicesConfig(
        R"({"ads": {"loadSeconds": 0.25, "countdownSeconds": 3, "rewarded": "close-early", "interstitial": "fail-open",
                    "banner": "no-fill"},
            "consent": {"update": "error", "form": "deny"}, "analytics": "missing", "notifications": "denied",
            "review": "error"})",
        "all.json", error);
    ASSERT_TRUE(all) << error;
    EXPECT_DOUBLE_EQ(all->adLoadSeconds, 0.25);
    EXPECT_DOUBLE_EQ(all->adCountdownSeconds, 3);
    EXPECT_EQ(all->rewarded, RewardedOutcome::CloseEarly);
    EXPECT_EQ(all->interstitial, InterstitialOutcome::FailOpen);
    EXPECT_EQ(all->banner, BannerOutcome::NoFill);
    EXPECT_EQ(all->consentUpdate, ConsentUpdateOutcome::Error);
    EXPECT_EQ(all->consentForm, ConsentFormOutcome::Deny);
    EXPECT_EQ(all->analytics, AnalyticsOutcome::Missing);
    EXPECT_EQ(all->notifications, PermissionOutcome::Denied);
    EXPECT_EQ(all->review, ReviewOutcome::Error);

    struct Case {
        const char* json;
        RewardedOutcome rewarded;
        InterstitialOutcome interstitial;
    };
    // The third text has an ads object without an interstitial and expects Player, so a default
    // also fills a gap inside an object that is given.
    for (const Case& c : {Case {R"({"ads":{"rewarded":"reward","interstitial":"show"}})", RewardedOutcome::Reward, InterstitialOutcome::Show},
                          Case {R"({"ads":{"rewarded":"no-fill","interstitial":"no-fill"}})", RewardedOutcome::NoFill, InterstitialOutcome::NoFill},
                          Case {R"({"ads":{"rewarded":"fail-open"}})", RewardedOutcome::FailOpen, InterstitialOutcome::Player}}) {
        auto config = ParseLocalServicesConfig(c.json, "case.json", error);
        ASSERT_TRUE(config) << c.json << ": " << error;
        EXPECT_EQ(config->rewarded, c.rewarded) << c.json;
        EXPECT_EQ(config->interstitial, c.interstitial) << c.json;
    }
}

TEST(LocalServicesConfig, ABadFileIsRefusedWithTheFaultAndWhereItIs)
{
    struct Case {
        const char* json;
        const char* expected; // a part of the message
    };
    // The faults are broken syntax, a wrong type at the top or in a member, an unknown outcome
    // word and an unknown member. A misspelt member such as "bannerr" is refused, because ignoring
    // it would quietly leave the banner at its default.
    const Case cases[] = {
        {R"({"ads": {"rewarded": "reward",})", "not valid JSON"},
        {R"([1, 2])", "must hold a JSON object"},
        {R"({"ads": {"rewarded": "rewards"}})", "\"ads.rewarded\" names an unknown outcome \"rewards\""},
        {R"({"consent": {"form": "maybe"}})", "\"consent.form\" names an unknown outcome \"maybe\""},
        {R"({"notifications": true})", "\"notifications\" must be one of"},
        {R"({"ad": {}})", "unknown member \"ad\""},
        {R"({"ads": {"bannerr": "fill"}})", "unknown member \"ads.bannerr\""},
        {R"({"ads": {"loadSeconds": -1}})", "\"ads.loadSeconds\" must be a number of seconds"},
        {R"({"ads": {"countdownSeconds": "3"}})", "\"ads.countdownSeconds\" must be a number of seconds"},
        {R"({"consent": "allow"})", "\"consent\" must be an object"},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps the message of the case before from passing the checks.
        std::string error;
        EXPECT_FALSE(ParseLocalServicesConfig(c.json, "run.json", error)) << c.json;
        EXPECT_NE(error.find("run.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " gave: " << error;
    }
    std::string error;
    // A file that cannot be read is reported in the same way as a bad text: an empty result, and a
    // message with the path.
    EXPECT_FALSE(ReadLocalServicesConfig("/nonexistent/services.json", error));
    EXPECT_NE(error.find("cannot read the services file /nonexistent/services.json"), std::string::npos) << error;
}
