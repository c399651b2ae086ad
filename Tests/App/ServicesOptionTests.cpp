/*
 * Runs the game headless with a services file on its command line and judges each run from
 * outside, by the exit code and the printed output. A faulty file, a missing file and an option
 * without a value all have to end in failure with a message that tells the fault; a good file has
 * to leave its settings visible in the log.
 */
#include "Tests/Support/GameProcess.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using TestSupport::RunGame;
using TestSupport::TempFolder;

TEST(ServicesOption, ABadServicesFileStopsTheGameAtStartWithTheFault)
{
    TempFolder data;
    struct Case {
        const char* text;
        const char* fault;
    };
    // The three texts differ in kind: an unknown value, broken JSON, and an unknown member beside
    // a valid one. Each message must also carry the file's path.
    for (const Case& c : {Case {R"({"ads": {"rewarded": "always"}})", "\"ads.rewarded\" names an unknown outcome \"always\""},
                          Case {R"({"ads": )", "is not valid JSON"},
                          Case {R"({"review": "ok", "reviews": "ok"})", "unknown member \"reviews\""}}) {
        auto file = data.Write("services.json", c.text);
        auto run = RunGame({"--headless", "--virtual-time", "--run-for", "1", "--data-dir", data.Path().string(), "--services",
                            file.string()});
        EXPECT_NE(run.exitCode, 0) << c.text;
        EXPECT_NE(run.output.find("tandorel: the services file " + file.string()), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.fault), std::string::npos) << run.output;
    }
    auto missing = RunGame({"--headless", "--run-for", "0", "--data-dir", data.Path().string(), "--services",
                            (data.Path() / "nowhere.json").string()});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("cannot read the services file"), std::string::npos) << missing.output;
    auto noValue = RunGame({"--headless", "--services"});
    EXPECT_NE(noValue.exitCode, 0);
    EXPECT_NE(noValue.output.find("option --services needs a value"), std::string::npos) << noValue.output;
}

TEST(ServicesOption, AGoodFileDrivesTheServicesOfTheRun)
{
    TempFolder data;
    TestSupport::WriteReturningPlayer(data.Path());
    // Each setting has its own line to look for below. The interstitial ad is not named in the
    // file and still loads, and the half-second load time fits well inside the two-second run.
    auto file = data.Write("services.json", R"({"analytics": "missing", "ads": {"loadSeconds": 0.5, "rewarded": "no-fill"}})");
    auto run = RunGame({"--headless", "--virtual-time", "--run-for", "2", "--data-dir", data.Path().string(), "--services",
                        file.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Could not resolve all usage analytics dependencies: UnavailableMissing"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("AdsHelper.Rewarded ad failed to load an ad with error : no rewarded advertisement"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("AdsHelper.Interstitial ad loaded with response : "), std::string::npos) << run.output;
}
