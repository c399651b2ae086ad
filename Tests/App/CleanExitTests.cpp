// The game binary's exits: a second copy on the same data folder, the signals that end a run,
// the end of --run-for, and bad input files.

#include "Platform/Json/Json.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/PersistedData.h"
#include "Tests/Support/GameFixture.h"
#include "Tests/Support/GameProcess.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using TestSupport::RunGame;
using TestSupport::RunningGame;

namespace {

const char* EasyBoard = R"({"Board":[["c","a","t","s","x","x","x","x"],["x","x","x","x","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"]],)"
                        R"("Placements":[{"Word":"cats","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":0}]})";

// A data folder whose player has an unfinished Easy game with a minute on its clock, and a
// content folder that holds its board.
struct Folders {
    TestSupport::TempFolder data, content;
    Folders()
    {
        TestSupport::WriteStartUpContent(content);
        content.Write("Boards/English/Animals/Easy/b0.json", EasyBoard);
        std::string rows;
        for (int r = 0; r < 8; ++r) rows += std::string(r ? "," : "") + "[false,false,false,false,false,false,false,false]";
        std::string error;
        auto store = Platform::PreferenceStore::Open(Database(), error);
        store->SetString("userData", R"({"UsedBoards":["b0"],"LastGame":{"Name":"b0","Language":0,"Category":"Animals",)"
                                     R"("Difficulty":0,"IsFinished":false,"Duration":"00:01:00","FoundWords":[],"BoardCompleted":[)"
                                         + rows + R"(]},"NickName":"Mia","IsOnboardingFinished":true,"GamePlayed":3})");
    }
    std::string Database() const { return (data.Path() / "preferences.sqlite").string(); }
    std::vector<std::string> Arguments(std::vector<std::string> more) const
    {
        std::vector<std::string> all {"--headless", "--data-dir", data.Path().string(), "--content-dir", content.Path().string()};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    // The stored game's play time, in seconds.
    double StoredSeconds() const
    {
        std::string error;
        auto store = Platform::PreferenceStore::Open(Database(), error);
        Platform::FixedTimeZone utc {Platform::TimeSpan()};
        auto user = Platform::Json::Read<Tandorel::PersistedUserData>(store->GetString("userData"), utc);
        EXPECT_TRUE(user.Ok() && user.value && user.value->LastGame) << user.error;
        return user.value && user.value->LastGame ? user.value->LastGame->Duration.TotalSeconds() : -1;
    }
};

// Waits until the running game has taken the data folder.
void WaitForStart(const Folders& folders)
{
    auto lock = folders.data.Path() / "tandorel.lock";
    for (int i = 0; i < 500 && !(std::filesystem::exists(lock) && std::filesystem::file_size(lock) > 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
}

} // namespace

TEST(CleanExit, TheEndOfRunForKeepsTheLastSecondsOfPlay)
{
    Folders folders;
    auto run = RunGame(folders.Arguments({"--virtual-time", "--run-for", "7.5"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The timed saves came at 5 seconds; the quit wrote the rest.
    EXPECT_NEAR(folders.StoredSeconds(), 67.5, 0.05);
}

TEST(CleanExit, SigtermAndSigintEndTheRunCleanlyAndKeepThePlay)
{
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        Folders folders;
        RunningGame game(folders.Arguments({"--run-for", "60"}));
        WaitForStart(folders);
        // Well short of the first timed save at 5 seconds, with room for a slow start (a
        // sanitizer build on a busy machine takes most of a second to reach its first frame).
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        game.Signal(signal);
        auto result = game.Wait();
        EXPECT_EQ(result.exitCode, 0) << result.output;
        // No timed save happens in the first 5 seconds of play, so any time past the stored
        // minute came with the quit (how much depends on how fast the machine started the game).
        double seconds = folders.StoredSeconds();
        EXPECT_GT(seconds, 60.0) << result.output;
        EXPECT_LT(seconds, 66.0);
        EXPECT_NE(result.output.find("Quit signal: the game closes cleanly"), std::string::npos) << result.output;
    }
}

TEST(CleanExit, ASecondCopyOnTheSameDataFolderRefusesToRun)
{
    Folders folders;
    RunningGame first(folders.Arguments({"--run-for", "60"}));
    WaitForStart(folders);
    auto second = RunGame(folders.Arguments({"--virtual-time", "--run-for", "6"}));
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("another copy of the game is already using the data folder " + folders.data.Path().string()),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("(process " + std::to_string(first.Pid()) + ")"), std::string::npos) << second.output;
    first.Signal(SIGTERM);
    auto result = first.Wait();
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_GT(folders.StoredSeconds(), 60.0) << "the first copy's game is what is stored";

    // A copy that died without a word leaves no lock behind.
    {
        RunningGame killed(folders.Arguments({"--run-for", "60"}));
        WaitForStart(folders);
        killed.Signal(SIGKILL);
        killed.Wait();
    }
    auto after = RunGame(folders.Arguments({"--virtual-time", "--run-for", "1"}));
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST(CleanExit, AnInputFileWithANumberBeyondRangeIsNamed)
{
    Folders folders;
    auto file = folders.content.Write("events.json", R"([{"t":0,"type":"down","x":1e400,"y":0}])");
    auto run = RunGame(folders.Arguments({"--virtual-time", "--run-for", "1", "--input", file.string()}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("the input file " + file.string() + " is not valid JSON: number overflow"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("unexpected error"), std::string::npos) << run.output;
}
