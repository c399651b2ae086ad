// Start-up, the save loop and the exit against stored records and stores that fight back:
// records nested or sized to crash a parser, numbers beyond their range, counts that would
// stall a loop, a store locked or damaged under the game.

#include "Platform/Json/Json.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/GameController.h"
#include "Scripts/TimerController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"
#include "Tests/Support/DamagedStore.h"
#include "Tests/Support/GameFixture.h"
#include "Tests/Support/StoreFile.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Tandorel;
using Platform::TimeSpan;
namespace Json = Platform::Json;

namespace {

// Only cats in row 0 and dog in column 7 are placed. A resumed game on this board has no found
// words, so it stays unfinished while the clock runs.
const char* EasyBoard = R"({"Board":[["c","a","t","s","x","x","x","d"],["x","x","x","x","x","x","x","o"],)"
                        R"(["x","x","x","x","x","x","x","g"],["x","x","x","x","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","x","x","x"]],)"
                        R"("Placements":[)"
                        R"({"Word":"cats","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":0},)"
                        R"({"Word":"dog","Direction":4,"StartingColumnIndex":7,"StartingRowIndex":0,"EndingColumnIndex":7,"EndingRowIndex":2}]})";

// A user record whose unfinished game is the Easy board "b0" of English animals.
std::string UserWithGame(const std::string& duration, long long gamePlayed = 3)
{
    // Eight rows of eight false flags, the size of the board above, with a comma before every row
    // but the first. A grid of flags that did not fit the board could stop the resume before the
    // value under test mattered.
    std::string rows;
    for (int r = 0; r < 8; ++r) rows += std::string(r ? "," : "") + "[false,false,false,false,false,false,false,false]";
    return R"({"UsedBoards":["b0"],"LastGame":{"Name":"b0","Language":0,"Category":"Animals","Difficulty":0,)"
           R"("IsFinished":false,"Duration":")" + duration + R"(","FoundWords":[],"BoardCompleted":[)" + rows
        + R"(]},"NickName":"Mia","IsOnboardingFinished":true,"GamePlayed":)" + std::to_string(gamePlayed) + "}";
}

// Nested(2), for example, gives NickName the value [[]]. The brackets are balanced, so the text is
// well-formed JSON, and it is the depth that has to be refused.
std::string Nested(size_t depth) { return R"({"NickName":)" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// The store is filled first and the game started afterwards, since the records are read at
// start-up. Start can be called several times in one test to play successive runs of the game on
// the same store.
class HostileStore : public ::testing::Test, public TestSupport::GameFixture {
protected:
    HostileStore()
    {
        WriteStartUpContent();
        content.Write("Boards/English/Animals/Easy/b0.json", EasyBoard);
        // The counter manager is one instance shared by the whole process. It is reset here, in
        // the destructor and at each Start, so that words loaded from one store do not show up in
        // a run on another.
        UniqueWordCounterManager::Instance().ResetForTests();
    }
    ~HostileStore() override { UniqueWordCounterManager::Instance().ResetForTests(); }

    // One start of the game: a controller with an Easy board view and a clock, linked before
    // it becomes active, as the scene builders do. The previous start's objects go first.
    GameController& Start()
    {
        // The old controller goes at once, before the new one exists, so two of them never save to
        // the same store. A reference returned by an earlier Start is dead from here on.
        if (started) started->DestroyNow();
        UniqueWordCounterManager::Instance().ResetForTests();
        auto& object = scene->Root().CreateChild("Start" + std::to_string(++starts));
        // Adding the controller to an active object could start it while its view, clock and menu
        // are still null.
        object.SetActive(false);
        auto& game = object.AddComponent<GameController>();
        auto& view = object.CreateChild("BoardEasy");
        game.easyBoardController = &view.AddComponent<BoardController>();
        game.easyBoardController->difficulty = Difficulties::Easy;
        auto& timer = object.CreateChild("Clock").AddComponent<TimerController>();
        timer.gameController = &game;
        game.timerController = &timer;
        game.mainMenu = &object.CreateChild("MainMenu");
        started = &object;
        object.SetActive(true);
        return game;
    }

    Platform::SceneObject* started = nullptr;
    int starts = 0;
};

} // namespace

// Each case puts one difficult text under one key and starts the game twice. An unreadable text
// must be copied to a key ending in ".unreadable" and the game must go on; a readable extreme must
// load without wrapping. The second start proves that what the first one saved can be read again.
TEST_F(HostileStore, EveryHostileRecordIsReadOrKeptAsideAndTheGameGoesOn)
{
    struct Case {
        const char* name;
        const char* key;
        std::string text;
        bool keptAside;
        std::function<void(GameController&)> check = nullptr;
    };
    // Old enough for the leaderboard to be aged at start-up. In that case the entry already holds
    // the largest int, so any points added have to stop there.
    const auto fourDaysAgo = Json::FormatDateTime(clock.UtcNow() - TimeSpan::FromDays(4), clock.Zone());
    // The limits are approached from both sides. 2147483648 is one more than an int holds, while
    // 2147483647 fits. With ticks of 100 nanoseconds, 64 bits end at 10675199.02:48:05.4775807, so
    // 23:59:59 on that day overflows and 02:48:05 still fits. 1e400 is beyond a double, whose
    // largest value is about 1.8e308.
    const Case cases[] = {
        {"100,000 levels deep", "userData", Nested(100'000), true},
        {"10,000 levels deep", "history", R"({"HistoryEntries":)" + std::string(10'000, '[') + std::string(10'000, ']') + "}", true},
        {"one level too deep", "leaderboard", R"({"Leaderboards":{"Easy":[)" + std::string(63, '[') + std::string(63, ']') + "]}}", true},
        {"1e400 in the user record", "userData", R"({"NickName":"Mia","GamePlayed":1e400})", true},
        {"1e400 in the history", "history", R"({"WordsCount":1e400})", true},
        {"1e400 in the leaderboard", "leaderboard", R"({"Leaderboards":{"Easy":[{"NickName":"a","Points":-1e400}]}})", true},
        {"a count beyond int", "userData", R"({"NickName":"Mia","GamePlayed":2147483648})", true},
        {"a duration beyond 64-bit ticks", "userData", UserWithGame("10675199.23:59:59"), true},
        {"a huge text that is not a record", "history", std::string(300'000, 'x'), true},
        {"the largest count, resumed", "userData", UserWithGame("00:01:00", 2147483647), false,
         [](GameController& game) { EXPECT_EQ(game.UserData()->GamePlayed, 2147483647) << "stops at the top, never wraps"; }},
        {"the longest duration, resumed", "userData", UserWithGame("10675199.02:48:05"), false,
         [](GameController& game) {
             ASSERT_TRUE(game.UserData()->LastGame);
             EXPECT_GE(game.UserData()->LastGame->Duration.Ticks(), Json::ParseTimeSpan("10675199.02:48:05")->Ticks());
         }},
        {"the most negative duration, resumed", "userData", UserWithGame("-10675199.02:48:05"), false,
         [](GameController& game) { EXPECT_LT(game.UserData()->LastGame->Duration.Ticks(), 0); }},
        {"the largest points, aged", "leaderboard",
         R"({"Leaderboards":{"Easy":[{"NickName":"a","Points":2147483647}],"Medium":[],"Hard":[]},"LastUpdate":")" + fourDaysAgo + "\"}",
         false, [](GameController& game) {
             EXPECT_EQ(game.Leaderboard()->Leaderboards->Find(Difficulties::Easy)->front().Points, 2147483647);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A store of its own for every case, installed over the fixture's.
        std::string error;
        // The scope is declared after the store it installs, so it ends first when the case is
        // over and the fixture's store is back in place before this one is destroyed.
        auto own = Platform::PreferenceStore::Open(":memory:", error);
        ASSERT_TRUE(own) << error;
        Platform::PreferenceStore::Scope scope(*own);
        auto& s = *own;
        // The observers of all cases append to the same list, so writes of the case before have to
        // go.
        writes.clear();
        s.SetWriteObserver([this](std::string_view key, std::string_view value) { writes.emplace_back(key, value); });
        s.SetString(c.key, c.text);
        // Resumed games need their words' store; a count of that size must not stall the resume.
        s.SetInt("wordsCounter_English_storageCounter", 2147483647);
        s.SetString("wordsCounter_English_1", "cats");
        Platform::Log::Capture log;
        auto& game = Start();

        ASSERT_TRUE(game.IsLoaded());
        const std::string aside = std::string(c.key) + ".unreadable";
        EXPECT_EQ(s.HasKey(aside), c.keptAside);
        if (c.keptAside) {
            // The comparison sits inside EXPECT_TRUE, so a failure does not print both texts,
            // which run to 300,000 characters.
            EXPECT_TRUE(s.GetString(aside) == c.text) << "the text is kept as it was";
            EXPECT_EQ(log.Count("\"" + std::string(c.key) + "\" is unreadable"), 1u);
        }
        if (c.check) c.check(game);
        // Long enough for the save loop to come round. For the longest duration it also runs the
        // clock on, although less than half a second is left before the ticks overflow, and the
        // saved result must still parse at the next start.
        RunFor(5.1);
        ASSERT_FALSE(WritesOf("userData").empty()) << "the save loop runs";
        // A game is present only in the cases that stored a readable user record. Where the record
        // was unreadable, or another key was tested, the player starts without one.
        EXPECT_EQ(game.UserData()->LastGame != nullptr, !c.keptAside && std::string(c.key) == "userData");

        // The next start reads back what this one stored, and keeps nothing more aside.
        const std::string stored = s.GetString("userData");
        Platform::Log::Capture second;
        auto& again = Start();
        ASSERT_TRUE(again.UserData());
        EXPECT_EQ(Json::Write(*again.UserData()).substr(0, 80), stored.substr(0, 80));
        // Only the history, written at the end of a game alone, still holds the text it held.
        EXPECT_EQ(second.Count("is unreadable"), c.keptAside && std::string(c.key) == "history" ? 1u : 0u);
        EXPECT_FALSE(s.HasKey(aside + ".2")) << "the same text is kept once";
        // The objects must go before this case's store does. Clearing the pointer keeps the next
        // Start from destroying them a second time.
        started->DestroyNow();
        started = nullptr;
    }
}

// The first text goes to "history.unreadable", and later ones that differ from those already kept
// get the suffixes .2 and .3. The fourth start meets the second text again, finds it under .2 and
// adds nothing.
TEST_F(HostileStore, ASecondDifferentUnreadableTextIsKeptBesideTheFirst)
{
    const std::string first = R"({"WordsCount":"first"})", second = R"({"WordsCount":"second"})", third = "[";
    store->SetString("history", first);
    Start();
    store->SetString("history", second);
    Start();
    store->SetString("history", third);
    Start();
    store->SetString("history", second);
    Start();
    EXPECT_EQ(store->GetString("history.unreadable"), first);
    EXPECT_EQ(store->GetString("history.unreadable.2"), second);
    EXPECT_EQ(store->GetString("history.unreadable.3"), third);
    EXPECT_FALSE(store->HasKey("history.unreadable.4")) << "a text already kept is not kept twice";
}

TEST_F(HostileStore, ALeaderboardStampWithAnOffsetIsTakenAsTheInstantItNames)
{
    // The device is at +05:00; the stamp, 36 hours ago, was written at +12:00. Half a drift.
    clock.SetZoneOffset(TimeSpan::FromHours(5));
    Platform::FixedTimeZone writer(TimeSpan::FromHours(12));
    auto stamp = Json::FormatDateTime(writer.ToLocal(clock.UtcNow() - TimeSpan::FromHours(36)), writer);
    // Makes sure the stamp really carries the foreign offset; without it the test would prove
    // nothing about offsets.
    ASSERT_NE(stamp.find("+12:00"), std::string::npos) << stamp;
    store->SetString("leaderboard", R"({"Leaderboards":{"Easy":[{"NickName":"A","Points":10},{"NickName":"B","Points":10}],)"
                                    R"("Medium":[],"Hard":[]},"LastUpdate":")" + stamp + "\"}");
    TestSupport::ScriptedRandom scripted;
    // f is 0.5: the first draw gains, the second does not. Off by the device's 5 hours, f would
    // be 31/72 (neither gains) or 41/72 (both gain).
    scripted.values = {0.45f, 0.55f};
    // A goes from 10 to 110 points, so its gain is the second of these values.
    scripted.ranges = {42, 100};
    Platform::Random::Scope scope(scripted);
    auto& game = Start();
    const auto& easy = *game.Leaderboard()->Leaderboards->Find(Difficulties::Easy);
    EXPECT_EQ(easy[0].Points, 110);
    EXPECT_EQ(easy[1].Points, 10);
}

namespace {

// The same hostile start, on a store in a file, which another connection can lock or a
// failing device can damage.
class HostileFileStore : public HostileStore {
protected:
    // The opening is done in Reopen because ASSERT macros return from the function they stand in,
    // which a constructor does not allow.
    HostileFileStore() { Reopen(); }

    void Reopen()
    {
        std::string error;
        ASSERT_TRUE(file.Open(error)) << error;
        // The observer is set again at every opening, since a test may close the file and open it
        // anew, and writes would otherwise go unrecorded.
        file.store->SetWriteObserver([this](std::string_view key, std::string_view value) { writes.emplace_back(key, value); });
    }
    void Close() { file.Close(); }
    // Runs on a second connection to the same file, which is how a test can hold a lock against
    // the game. OtherRead uses that connection too, so it sees what has reached the file, not what
    // the game still holds in memory.
    void Sql(const std::string& sql) { file.Other().Run(sql); }
    std::string OtherRead(const std::string& key) { return file.Other().Value(key); }
    // The game objects are destroyed while the store is still open, and only then is the file
    // closed. The pointer is cleared because the base class is torn down after this.
    ~HostileFileStore() override
    {
        if (started) started->DestroyNow();
        started = nullptr;
        Close();
    }

    TestSupport::StoreFile file;
};

} // namespace

// A save that finds the file locked is kept as pending and tried again until it succeeds. The
// change must not reach the file while the lock is held, must not be lost, and must not log a new
// line for every attempt.
TEST_F(HostileFileStore, ASaveThatMeetsALockIsWrittenWhenTheLockGoes)
{
    file.store->SetString("userData", UserWithGame("00:00:10"));
    auto& game = Start();
    RunFor(1.0);
    Sql("BEGIN IMMEDIATE"); // another program holds a write transaction through the next save
    // Started after the game is up, so the counts below cover only the time of the lock.
    Platform::Log::Capture log;
    game.UserData()->NickName = "Changed";
    game.UserData()->IsDirty = true;
    RunFor(5.0);
    EXPECT_EQ(OtherRead("userData").find("Changed"), std::string::npos);
    EXPECT_TRUE(file.store->HasPendingWrites());
    EXPECT_EQ(log.Count("is kept and written again soon"), 1u) << "one line, not one per retry";
    // Three more seconds of failed attempts; the error count must still be one.
    RunFor(3.0);
    EXPECT_EQ(log.Errors().size(), 1u);
    Sql("COMMIT");
    // COMMIT releases the lock, and the pending write must go through within 1.1 seconds, without
    // a new change to the record.
    RunFor(1.1);
    EXPECT_FALSE(file.store->HasPendingWrites());
    auto stored = OtherRead("userData");
    EXPECT_NE(stored.find("\"NickName\":\"Changed\""), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"Duration\":\"00:00:1"), std::string::npos) << "the clock's time went on being saved: " << stored;
}

// A record the store fails to read differs from one that reads but does not parse. Its text is
// unknown, so there is nothing to copy aside, and writing the guest under the same key would
// destroy what may still be recoverable. The controller therefore stops writing this key for the
// run.
TEST_F(HostileFileStore, AUserRecordThatCannotBeReadIsNeverWrittenOver)
{
    file.store->SetString("userData", R"({"NickName":")" + TestSupport::LongValue('Q') + R"("})");
    // The file is damaged while closed, so the reopened store has to read the value from the file
    // again.
    Close();
    ASSERT_GT(TestSupport::DamageLongValue(file.path, 'Q'), 0);
    Reopen();
    // Drops the set-up write of the record, which would otherwise look like one made by the game.
    writes.clear();
    Platform::Log::Capture log;
    auto& game = Start();
    ASSERT_TRUE(game.IsLoaded()) << "start-up completes with a guest in memory";
    EXPECT_GE(log.Count("\"userData\" could not be read"), 1u);
    // Three chances to write follow: eleven seconds of the regular loop, a dirty record, and a
    // direct SaveUserDataNow. None may touch the key, and together they log a single line.
    RunFor(11.0);
    game.UserData()->IsDirty = true;
    RunFor(1.0);
    game.SaveUserDataNow(std::chrono::milliseconds(10));
    EXPECT_TRUE(WritesOf("userData").empty()) << "the player's record stays as it is";
    EXPECT_EQ(log.Count("\"userData\" is not written"), 1u);
    EXPECT_FALSE(file.store->HasKey("userData.unreadable")) << "a record that could not be read is not a broken record";
    EXPECT_EQ(WritesOf("leaderboard").size(), 1u) << "the other records are kept as usual";
}

// Pause and quit each write once, without waiting for the save loop. From one minute, three
// seconds of play give 00:01:03 at the pause; 1.5 more after the return give 00:01:04.5 at the
// quit. No time is run between the two pause calls.
TEST_F(HostileStore, QuittingAndGoingToTheBackgroundWriteTheLastSecondsOfPlay)
{
    store->SetString("userData", UserWithGame("00:01:00"));
    Start();
    RunFor(3.0);
    writes.clear();
    scene->SendApplicationPause(true);
    auto away = WritesOf("userData");
    ASSERT_EQ(away.size(), 1u);
    EXPECT_NE(away[0].find("\"Duration\":\"00:01:03"), std::string::npos) << away[0];
    scene->SendApplicationPause(false);
    RunFor(1.5);
    writes.clear();
    scene->SendApplicationQuit();
    auto last = WritesOf("userData");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_NE(last[0].find("\"Duration\":\"00:01:04.5"), std::string::npos) << last[0];
}

// The controller sits on an inactive object, so it has not loaded the player when the quit
// arrives. A save at that point would replace the stored game with an empty record.
TEST_F(HostileStore, AQuitBeforeStartUpWritesNothing)
{
    store->SetString("userData", UserWithGame("00:01:00"));
    writes.clear();
    auto& object = scene->Root().CreateChild("NotStarted");
    object.SetActive(false);
    object.AddComponent<GameController>();
    scene->SendApplicationQuit();
    EXPECT_TRUE(WritesOf("userData").empty());
}
