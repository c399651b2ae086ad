/*
 * These tests cover how the controller builds its state from the store and the built-in content,
 * and how its save loop writes that state back. Start runs the loading step, then RunFor moves
 * time on so that the timed writes take place. The fixture records the writes, so tests check
 * their number and order as well as the final text. Random numbers are scripted where a result
 * depends on them, and the script must be in place before the controller is created. Records that
 * are missing, old or unreadable are replaced or repaired, while broken built-in content ends the
 * start.
 */
#include "Platform/Json/Json.h"
#include "Platform/Log/FatalError.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"
#include "Tests/Support/GameControllerFixture.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Tandorel;
using Platform::TimeSpan;
namespace Json = Platform::Json;

namespace {

class StartUp : public TestSupport::GameControllerFixture {
protected:
    // Reads back what is in the store, not the controller's memory. Text that does not parse fails
    // the test and yields an empty record, so the caller must not count on Leaderboards being set.
    PersistedLeaderboard StoredLeaderboard()
    {
        auto r = Json::Read<PersistedLeaderboard>(store->GetString("leaderboard"));
        EXPECT_TRUE(r.Ok() && r.value) << r.error;
        return r.value.value_or(PersistedLeaderboard {});
    }
};

std::string WithDirty(std::string text, bool dirty)
{
    // The counts 15 and 14 are the lengths of the two searched texts, "IsDirty":false and
    // "IsDirty":true. Text that already has the wanted value is not found here and comes back
    // unchanged.
    auto at = text.find(dirty ? "\"IsDirty\":false" : "\"IsDirty\":true");
    if (at != std::string::npos) text.replace(at, dirty ? 15 : 14, dirty ? "\"IsDirty\":true" : "\"IsDirty\":false");
    return text;
}

} // namespace

TEST_F(StartUp, FirstRunMakesAGuestAndSeedsTheLeaderboard)
{
    Platform::Log::Capture log;
    auto& game = Start();
    ASSERT_TRUE(game.IsLoaded());
    EXPECT_TRUE(std::regex_match(game.NickName(), std::regex("Guest_0\\d{3}"))) << game.NickName();
    EXPECT_TRUE(game.UserData()->UsedBoards.empty());
    EXPECT_FALSE(game.UserData()->LastGame);
    EXPECT_TRUE(game.IsOnboarding());

    // The leaderboard is written at once, seeded without drift and stamped in UTC.
    auto leaderboardWrites = WritesOf("leaderboard");
    // A single write means that seeding and stamping are done before the record is stored, not in
    // two steps.
    ASSERT_EQ(leaderboardWrites.size(), 1u);
    EXPECT_NE(leaderboardWrites[0].find(R"({"Leaderboards":{"Easy":[{"NickName":"Ana","Points":120},)"), std::string::npos);
    auto board = StoredLeaderboard();
    EXPECT_EQ(board.LastUpdate.Kind(), Platform::DateTimeKind::Utc);
    EXPECT_EQ(board.LastUpdate, clock.UtcNow());
    // LastUpdate is the last member, so a UTC stamp leaves Z, the closing quote and the brace as
    // the final three characters.
    EXPECT_EQ(leaderboardWrites[0].substr(leaderboardWrites[0].size() - 3), "Z\"}");

    // Nothing else is written until the first timed pass of the save loop, 5 seconds on.
    EXPECT_TRUE(WritesOf("userData").empty());
    // 4.9 and then 0.2 seconds bracket the 5 second wait without resting on the exact frame.
    RunFor(4.9);
    EXPECT_TRUE(WritesOf("userData").empty());
    RunFor(0.2);
    auto userWrites = WritesOf("userData");
    ASSERT_EQ(userWrites.size(), 1u);
    // Matches the whole text, so renaming, reordering or adding a persisted member fails here.
    // Members without a value are written as null, not left out.
    EXPECT_TRUE(std::regex_match(userWrites[0],
                                 std::regex(R"(\{"UsedBoards":\[\],"LastGame":null,"NickName":"Guest_0\d{3}","Score":null,)"
                                            R"("IsDirty":false,"IsOnboardingFinished":false,"IsNickChanged":false,)"
                                            R"("IsRateMyAppDisplayed4":false,"IsNotificationPersissionRequested2":false,)"
                                            R"("LastPersisted":"0001-01-01T00:00:00","GamePlayed":0,"AdsLimitCounter":0,)"
                                            R"("UniqueWordsCounters":null\})")))
        << userWrites[0];
    EXPECT_FALSE(store->HasKey("history"));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(StartUp, GuestNumbersHaveFourDigits)
{
    struct Case { int drawn; const char* nick; };
    for (auto c : {Case {1, "Guest_0001"}, Case {7, "Guest_0007"}, Case {42, "Guest_0042"}, Case {999, "Guest_0999"}}) {
        TestSupport::ScriptedRandom scripted;
        // The guest number is drawn while the component is being added, so the scripted source has
        // to be installed before that.
        scripted.ranges = {c.drawn};
        Platform::Random::Scope scope(scripted);
        auto& object = scene->Root().CreateChild("Another");
        auto& game = object.AddComponent<GameController>();
        EXPECT_EQ(game.NickName(), c.nick);
        ASSERT_FALSE(scripted.rangeCalls.empty());
        EXPECT_EQ(scripted.rangeCalls[0], std::make_pair(1, 1000)) << "1 to 999, the maximum never drawn";
        // Removed before the next case, so that two controllers never run side by side in this
        // loop.
        object.DestroyNow();
    }
}

TEST_F(StartUp, TheSaveLoopWritesEveryFiveSecondsAndTwiceAfterADirtyFlag)
{
    auto& game = Start();
    // Just past the first timed write at 5 seconds; the next is due at about 10.
    RunFor(5.01);
    ASSERT_EQ(WritesOf("userData").size(), 1u);
    RunFor(1.0);
    // Set at about 6 seconds. The loop does not wake early for it: at 9.9 seconds there is still
    // one write, and at 10.1 there are three.
    game.UserData()->IsDirty = true; // a word found 1 second into the wait
    RunFor(3.9);
    EXPECT_EQ(WritesOf("userData").size(), 1u);
    RunFor(0.2);
    auto writes = WritesOf("userData");
    ASSERT_EQ(writes.size(), 3u) << "the timed write and one more right after it";
    // The timed write goes out with the flag still raised. The loop then clears it and writes
    // again, which leaves a clean copy in the store.
    EXPECT_NE(writes[1].find("\"IsDirty\":true"), std::string::npos);
    EXPECT_NE(writes[2].find("\"IsDirty\":false"), std::string::npos);
    // Apart from the flag the two texts are equal, so the second write carries no other change.
    EXPECT_EQ(WithDirty(writes[1], false), writes[2]);
    EXPECT_FALSE(game.UserData()->IsDirty);
    // The flag is down again, so this pass adds one write and not two.
    RunFor(5.0);
    EXPECT_EQ(WritesOf("userData").size(), 4u);
}

TEST_F(StartUp, ARecordStoredDirtyIsWrittenDuringStartUp)
{
    // Members left out of the stored text take their defaults, as the null Score in the rewritten
    // record shows.
    store->SetString("userData", R"({"NickName":"Mia","IsDirty":true,"IsOnboardingFinished":true,"GamePlayed":3})");
    // Forgets the recorded writes made so far, so the count below covers the controller's own
    // alone.
    writes.clear();
    auto& game = Start();
    auto userWrites = WritesOf("userData");
    ASSERT_EQ(userWrites.size(), 1u) << "written in the first pass, before any frame";
    EXPECT_NE(userWrites[0].find(R"("NickName":"Mia","Score":null,"IsDirty":false,"IsOnboardingFinished":true)"), std::string::npos)
        << userWrites[0];
    EXPECT_FALSE(game.IsOnboarding());
    EXPECT_EQ(game.UserData()->GamePlayed, 3);
    // After the write during the start the loop waits its full 5 seconds before the next.
    RunFor(4.9);
    EXPECT_EQ(WritesOf("userData").size(), 1u);
    RunFor(0.2);
    EXPECT_EQ(WritesOf("userData").size(), 2u);
}

TEST_F(StartUp, NullAfterAnAccountDeletionIsAFirstRun)
{
    // The stored text is the JSON value null, which parses but yields no record. DeleteAccount
    // leaves this same text behind.
    store->SetString("userData", "null");
    auto& game = Start();
    EXPECT_TRUE(std::regex_match(game.NickName(), std::regex("Guest_0\\d{3}")));
    EXPECT_TRUE(game.IsOnboarding());
}

TEST_F(StartUp, DeleteAccountEmptiesTheRecordsThenStoresNullOnceAndStops)
{
    // The word counter keys are outside what an account deletion empties; the last check of this
    // test finds them unchanged.
    store->SetString("wordsCounter_English_storageCounter", "1");
    store->SetString("wordsCounter_English_1", "cat,dog");
    store->SetString("history", R"({"WordsCount":12,"PersonalBests":{},"HistoryEntries":[]})");
    auto& game = Start();
    RunFor(1.0);
    game.DeleteAccount();
    EXPECT_FALSE(game.IsLoaded());
    EXPECT_FALSE(game.UserData());
    // The three texts are emptied within the call, without waiting for the save loop.
    EXPECT_EQ(store->GetString("userData"), "");
    EXPECT_EQ(store->GetString("history"), "");
    EXPECT_EQ(store->GetString("leaderboard"), "");
    EXPECT_EQ(game.PersistedHistory()->WordsCount, 12) << "the history in memory stays until the app ends";
    // Together with the first second this passes the 5 second mark. The loop then wakes, finds no
    // user record, stores null and ends.
    RunFor(4.5);
    EXPECT_EQ(store->GetString("userData"), "null");
    // Taken after the null was stored, so any later write would show as a larger count.
    auto count = WritesOf("userData").size();
    RunFor(20.0);
    EXPECT_EQ(WritesOf("userData").size(), count) << "the loop has ended";
    EXPECT_EQ(store->GetString("wordsCounter_English_1"), "cat,dog");
}

TEST_F(StartUp, StoredLeaderboardAgesAndIsStampedAgain)
{
    auto threeDaysAgo = clock.UtcNow() - TimeSpan::FromDays(3);
    store->SetString("leaderboard", R"({"Leaderboards":{"Easy":[{"NickName":"A","Points":10},{"NickName":"B","Points":20}],)"
                                    R"("Medium":[],"Hard":[{"NickName":"C","Points":30}]},"LastUpdate":")"
                                        + Json::FormatDateTime(threeDaysAgo, clock.Zone()) + "\"}");
    // The controller draws in a fixed order: the guest number, then the entries of Easy, then
    // those of Hard. Changing that order would hand the scripted numbers to the wrong entries.
    TestSupport::ScriptedRandom scripted;
    scripted.values = {1.0f, 0.3f, 0.0f};
    scripted.ranges = {42, 299, 0, 150}; // the guest's number first: no user record is stored
    Platform::Random::Scope scope(scripted);
    Start();
    auto board = StoredLeaderboard();
    EXPECT_EQ(board.LastUpdate, clock.UtcNow());
    const auto& easy = *board.Leaderboards->Find(Difficulties::Easy);
    EXPECT_EQ(easy[0].Points, 10 + 299) << "after 3 days every entry is drawn, even at r = 1";
    EXPECT_EQ(easy[1].Points, 20 + 0) << "a gain of 0 can be drawn";
    EXPECT_EQ(board.Leaderboards->Find(Difficulties::Hard)->front().Points, 30 + 150);
    // One call for the guest and one for each of the three entries. The empty Medium list draws
    // nothing.
    ASSERT_EQ(scripted.rangeCalls.size(), 4u);
    // Each gain is drawn from 0 up to 299, as the upper bound is exclusive.
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(scripted.rangeCalls[i], std::make_pair(0, 300));
}

TEST_F(StartUp, ALeaderboardWithoutListsIsReplacedByTheSeed)
{
    // This text parses, so it is not treated as unreadable; with no lists to age, the whole seed
    // takes its place.
    store->SetString("leaderboard", R"({"LastUpdate":"2020-01-01T00:00:00Z"})");
    Start();
    auto board = StoredLeaderboard();
    ASSERT_TRUE(board.Leaderboards);
    EXPECT_EQ(board.Leaderboards->Find(Difficulties::Easy)->front().NickName, "Ana");
    EXPECT_EQ(board.Leaderboards->Find(Difficulties::Easy)->front().Points, 120) << "the seed gets no drift";
}

TEST_F(StartUp, UnreadableStoredTextsAreKeptAsideAndTheGameGoesOn)
{
    // Three kinds of damage: text where a number belongs, a bad value deep inside a list, and JSON
    // that breaks off.
    const std::string brokenUser = R"({"NickName":"Mia","GamePlayed":"lots"})";
    const std::string brokenHistory = R"({"WordsCount":4,"HistoryEntries":[{"Time":"forever"}]})";
    const std::string brokenBoard = R"({"Leaderboards":{"Easy":[)";
    store->SetString("userData", brokenUser);
    store->SetString("history", brokenHistory);
    store->SetString("leaderboard", brokenBoard);
    Platform::Log::Capture log;
    auto& game = Start();

    // Each original is kept under its key with a suffix, so replacing the record loses nothing of
    // the player's.
    EXPECT_EQ(store->GetString("userData.unreadable"), brokenUser);
    EXPECT_EQ(store->GetString("history.unreadable"), brokenHistory);
    EXPECT_EQ(store->GetString("leaderboard.unreadable"), brokenBoard);
    auto errors = log.Errors();
    // The order of the errors shows the order of loading: user data, leaderboard, then history.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"userData\""), std::string::npos);
    EXPECT_NE(errors[0].find("$.GamePlayed"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"leaderboard\""), std::string::npos);
    EXPECT_NE(errors[1].find("malformed JSON"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("$.HistoryEntries[0].Time"), std::string::npos) << errors[2];

    // It goes on as with no records: a new guest, the seed, an empty history.
    EXPECT_TRUE(std::regex_match(game.NickName(), std::regex("Guest_0\\d{3}")));
    EXPECT_EQ(game.PersistedHistory()->WordsCount, 0);
    EXPECT_EQ(StoredLeaderboard().Leaderboards->size(), 3u);
    EXPECT_EQ(store->GetString("history"), brokenHistory) << "history is written only at the end of a game";

    // A second start with the same unreadable history keeps it once, not twice.
    auto& again = scene->Root().CreateChild("Again");
    // The unreadable history is still under its own key, so this second controller in the same
    // store meets it again and must notice the copy already kept.
    again.AddComponent<GameController>();
    EXPECT_FALSE(store->HasKey("history.unreadable.2"));
}

TEST_F(StartUp, MissingOrMalformedBuiltInContentStopsStartUpNamingTheResource)
{
    std::filesystem::remove(content.Path() / "CategoriesSet.json");
    try {
        Start();
        FAIL() << "start-up went on without its category list";
    } catch (const Platform::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("\"CategoriesSet\" is missing"), std::string::npos) << e.what();
    }
    // Valid JSON this time, but the second element is a number. The message gives its path with a
    // zero-based index, hence [1].
    content.Write("CategoriesSet.json", R"({"Animals":["dog",3]})");
    try {
        auto& object = scene->Root().CreateChild("Second");
        object.AddComponent<GameController>();
        FAIL() << "start-up went on with a broken category list";
    } catch (const Platform::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("\"CategoriesSet\" is malformed: $.Animals[1]: expected text"), std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(store->HasKey("userData")) << "nothing of the player's is written by a start that failed";
}

TEST_F(StartUp, TheBoardIndexIsReadOnFirstUse)
{
    auto& game = Start();
    const auto& boards = game.AvailableBoards();
    EXPECT_EQ(boards.Languages.size(), 16u);
    // The same address both times shows that the index is kept after the first call and handed out
    // by reference.
    EXPECT_EQ(&boards, &game.AvailableBoards());
}
