/*
 * Runs the game with command-line options and judges it from outside: by its exit code, its output
 * and the preference store it leaves in the data folder. One test checks what a first run writes,
 * the other how bad options and malformed content end a run. Temporary folders keep each run apart
 * from real player data.
 */
#include "Platform/Json/Json.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/PersistedLeaderboard.h"
#include "Tests/Support/GameFixture.h"
#include "Tests/Support/GameProcess.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>

using TestSupport::RunGame;

TEST(HeadlessRun, SixSecondsOnAnEmptyDataFolderStoreAFirstRunRecord)
{
    TestSupport::TempFolder data, content;
    TestSupport::WriteStartUpContent(content);
    auto run = RunGame({"--headless", "--data-dir", data.Path().string(), "--content-dir", content.Path().string(),
                        "--virtual-time", "--run-for", "6"});
    // Stops here on failure, since the checks below read what the run has stored.
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::string error;
    auto store = Platform::PreferenceStore::Open((data.Path() / "preferences.sqlite").string(), error);
    ASSERT_TRUE(store) << error;
    // regex_match must cover the whole string, so member order and each default value are pinned.
    // The three digits that end the nickname are the one part free to vary: Guest_0427 would
    // match.
    EXPECT_TRUE(std::regex_match(store->GetString("userData"),
                                 std::regex(R"(\{"UsedBoards":\[\],"LastGame":null,"NickName":"Guest_0\d{3}","Score":null,)"
                                            R"("IsDirty":false,"IsOnboardingFinished":false,"IsNickChanged":false,)"
                                            R"("IsRateMyAppDisplayed4":false,"IsNotificationPersissionRequested2":false,)"
                                            R"("LastPersisted":"0001-01-01T00:00:00","GamePlayed":0,"AdsLimitCounter":0,)"
                                            R"("UniqueWordsCounters":null\})")))
        << store->GetString("userData");
    auto leaderboard = store->GetString("leaderboard");
    const Platform::FixedTimeZone utc {Platform::TimeSpan()};
    auto board = Platform::Json::Read<Tandorel::PersistedLeaderboard>(leaderboard, utc);
    ASSERT_TRUE(board.Ok() && board.value && board.value->Leaderboards) << leaderboard;
    EXPECT_EQ(board.value->Leaderboards->size(), 3u);
    // The last three characters are the Z of a time, its closing quote and the object's brace, so
    // this also requires the time to be the last member written.
    EXPECT_EQ(leaderboard.substr(leaderboard.size() - 3), "Z\"}") << "LastUpdate is UTC";
    EXPECT_FALSE(store->HasKey("history"));
}

TEST(HeadlessRun, BadOptionsAndBrokenContentStopWithAMessage)
{
    // Faults in the options end with exit code 2; the malformed content further down ends with 1.
    auto unknown = RunGame({"--fly"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("unknown option \"--fly\""), std::string::npos) << unknown.output;
    auto badNumber = RunGame({"--run-for", "soon"});
    EXPECT_EQ(badNumber.exitCode, 2);
    EXPECT_NE(badNumber.output.find("--run-for"), std::string::npos) << badNumber.output;
    auto missingValue = RunGame({"--data-dir"});
    EXPECT_EQ(missingValue.exitCode, 2);

    TestSupport::TempFolder data, content;
    TestSupport::WriteStartUpContent(content);
    // Points holds a string where a number is expected. The message must give the path down to
    // that value, including the index 0 in the Easy list.
    content.Write("InitialData.json", R"({"Leaderboards":{"Easy":[{"NickName":"a","Points":"many"}]}})");
    auto broken = RunGame({"--headless", "--data-dir", data.Path().string(), "--content-dir", content.Path().string(),
                           "--virtual-time", "--run-for", "1"});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("built-in resource \"InitialData\" is malformed: $.Leaderboards.Easy[0].Points"),
              std::string::npos)
        << broken.output;
}
