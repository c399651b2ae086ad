/*
 * Checks how the player's data, history and leaderboard are written to JSON text and read back.
 * Exact texts fix member names and order, and fragments are used where a single member matters.
 * Time zones are passed in explicitly, so the same text can be written in one zone and read in
 * another. ReadOk serves texts that must be readable, while broken ones go straight to Json::Read
 * so that the error can be examined.
 */
#include "Platform/Json/Json.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/PersistedLeaderboard.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::FixedTimeZone;
using Platform::TimeSpan;
namespace Json = Platform::Json;

namespace {
// A zone with no offset, used unless a test passes another, so results do not depend on the
// machine's own zone.
const FixedTimeZone utc {TimeSpan()};

// Uses EXPECT because the ASSERT macros of GoogleTest return without a value and cannot stand in a
// function that returns T. On a bad text the test is marked as failed and goes on with a default
// record, so the empty optional is never dereferenced.
template <class T>
T ReadOk(const std::string& text, const Platform::TimeZone& zone = utc)
{
    auto r = Json::Read<T>(text, zone);
    EXPECT_TRUE(r.Ok()) << r.error;
    EXPECT_TRUE(r.value.has_value()) << text;
    return r.value.value_or(T {});
}
} // namespace

TEST(StoredRecords, FirstRunUserRecordHasEveryMemberInOrder)
{
    PersistedUserData user;
    user.NickName = "Guest_0042";
    // Only the nickname was set, so the rest shows the defaults. The set without boards is written
    // as [], while LastGame, Score and the word counters are null. The unset date is the start of
    // year 1 and carries no zone suffix.
    EXPECT_EQ(Json::Write(user, utc),
              R"({"UsedBoards":[],"LastGame":null,"NickName":"Guest_0042","Score":null,"IsDirty":false,)"
              R"("IsOnboardingFinished":false,"IsNickChanged":false,"IsRateMyAppDisplayed4":false,)"
              R"("IsNotificationPersissionRequested2":false,"LastPersisted":"0001-01-01T00:00:00","GamePlayed":0,)"
              R"("AdsLimitCounter":0,"UniqueWordsCounters":null})");
}

TEST(StoredRecords, EmptyTextAndNullAreNoRecordUnderEveryKey)
{
    // Both texts leave the result without a value, and the last check shows that this is not an
    // error. Callers therefore have to test the value separately from Ok().
    for (const char* text : {"", "null"}) {
        EXPECT_FALSE(Json::Read<PersistedUserData>(text, utc).value.has_value());
        EXPECT_FALSE(Json::Read<PersistedHistory>(text, utc).value.has_value());
        EXPECT_FALSE(Json::Read<PersistedLeaderboard>(text, utc).value.has_value());
        EXPECT_TRUE(Json::Read<PersistedLeaderboard>(text, utc).Ok());
    }
}

TEST(StoredRecords, MemberNamesInAnotherCaseAndMissingMembers)
{
    // Covers three rules in one text: names match in any case, an unknown member is skipped even
    // when it holds an array, and members left out keep their defaults.
    auto user = ReadOk<PersistedUserData>(R"({"nickname":"Mia","usedboards":["a"],"isdirty":true,"Unknown":[1]})");
    EXPECT_EQ(user.NickName, "Mia");
    EXPECT_TRUE(user.UsedBoards.contains("a"));
    EXPECT_TRUE(user.IsDirty);
    EXPECT_EQ(user.GamePlayed, 0);
    EXPECT_FALSE(user.LastGame);
    EXPECT_FALSE(user.Score);
}

TEST(StoredRecords, LeaderboardEntriesNeverCarryThePlayerFlag)
{
    PersistedLeaderboard board;
    board.Leaderboards.emplace();
    (*board.Leaderboards)[Difficulties::Easy].push_back(RankData {"Ana", 12, true});
    // A date of kind Utc is written with a trailing Z, unlike the unset date of the first-run
    // record.
    board.LastUpdate = DateTime(Platform::UnixEpochTicks, DateTimeKind::Utc);
    auto text = Json::Write(board, utc);
    EXPECT_EQ(text, R"({"Leaderboards":{"Easy":[{"NickName":"Ana","Points":12}]},"LastUpdate":"1970-01-01T00:00:00Z"})");
    // The other direction: even a text that carries the flag as true gives an entry with false.
    auto back = ReadOk<PersistedLeaderboard>(R"({"Leaderboards":{"Easy":[{"NickName":"Ana","Points":12,"IsPlayer":true}]}})");
    ASSERT_TRUE(back.Leaderboards);
    EXPECT_FALSE(back.Leaderboards->Find(Difficulties::Easy)->front().IsPlayer);
}

TEST(StoredRecords, FlagGridsFollowTheGridSizeOfTheDifficulty)
{
    struct Case { Difficulties difficulty; int rows; int columns; };
    // The expected sizes are spelled out as rows, then columns, and compared with what BoardHelper
    // returns: Medium has 11 rows of 10 cells.
    for (auto c : {Case {Difficulties::Easy, 8, 8}, Case {Difficulties::Medium, 11, 10}, Case {Difficulties::Hard, 14, 12}}) {
        Game game;
        game.Difficulty = c.difficulty;
        game.BoardCompleted = Platform::Grid<bool>(BoardHelper::GetRowsCount(c.difficulty), BoardHelper::GetColumnsCount(c.difficulty));
        // Marks the last cell, which for Medium is row 10, column 9. It must turn up as the last
        // value of the last row in the text, so a shortened grid or swapped axes would show.
        game.BoardCompleted(c.rows - 1, c.columns - 1) = true;
        auto text = Json::Write(game, utc);
        auto document = Json::Document::parse(text);
        const auto& grid = document["BoardCompleted"];
        ASSERT_EQ(grid.size(), static_cast<size_t>(c.rows));
        for (const auto& row : grid) EXPECT_EQ(row.size(), static_cast<size_t>(c.columns));
        EXPECT_TRUE(grid.back().back().get<bool>());
        EXPECT_EQ(document["Difficulty"].get<int>(), static_cast<int>(c.difficulty));
        auto back = ReadOk<Game>(text);
        EXPECT_EQ(back.BoardCompleted, game.BoardCompleted);
    }
}

TEST(StoredRecords, EnumerationKeysAreNamesAndValuesAreIntegers)
{
    // The same enumerations are used in both places. As a key Hard is written by name; as values
    // Dutch becomes 15 and Medium becomes 1. Renumbering an enumeration would therefore change
    // what games already stored mean.
    PersistedUserData user;
    user.Score.emplace();
    user.Score->Set(Difficulties::Hard, 80);
    user.UniqueWordsCounters.emplace();
    (*user.UniqueWordsCounters)[Languages::English].CategoryCounters.emplace();
    user.LastGame = std::make_shared<Game>();
    user.LastGame->Language = Languages::Dutch;
    user.LastGame->Difficulty = Difficulties::Medium;
    auto text = Json::Write(user, utc);
    EXPECT_NE(text.find(R"("Score":{"Hard":80})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("UniqueWordsCounters":{"English":{"CategoryCounters":{}}})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Language":15)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Difficulty":1)"), std::string::npos) << text;
}

TEST(StoredRecords, HistoryDatesKeepTheirInstantAcrossZones)
{
    auto entry = std::make_shared<HistoryEntry>();
    // 190 seconds are 3 minutes and 10 seconds, hence the "00:03:10" looked for at the end.
    entry->Time = TimeSpan::FromSeconds(190);
    entry->Difficulty = Difficulties::Easy;
    entry->FinalWord = "cat";
    // A local date holds the clock reading without an offset. The zone given when writing supplies
    // it: the same 09:01:02 gets +00:00 in one text and +01:00 in the next.
    DateTime::FromCivil(2025, 3, 2, 9, 1, 2, 0, DateTimeKind::Local, entry->Date);
    PersistedHistory history;
    history.HistoryEntries.push_back(entry);
    history.PersonalBests.Set(Difficulties::Easy, entry);

    EXPECT_NE(Json::Write(history, utc).find(R"("Date":"2025-03-02T09:01:02+00:00")"), std::string::npos);
    FixedTimeZone berlin(TimeSpan::FromHours(1));
    auto text = Json::Write(history, berlin);
    EXPECT_NE(text.find(R"("Date":"2025-03-02T09:01:02+01:00")"), std::string::npos) << text;

    // Read on a device that has moved to UTC-5: the same instant, shown in the new zone.
    FixedTimeZone newYork(-TimeSpan::FromHours(5));
    // 09:01:02 at +01:00 is 08:01:02 UTC, which a clock at UTC-5 shows as 03:01:02. The hour
    // changes and the minute stays.
    auto back = ReadOk<PersistedHistory>(text, newYork);
    ASSERT_EQ(back.HistoryEntries.size(), 1u);
    auto civil = back.HistoryEntries[0]->Date.ToCivil();
    EXPECT_EQ(back.HistoryEntries[0]->Date.Kind(), DateTimeKind::Local);
    EXPECT_EQ(civil.hour, 3);
    EXPECT_EQ(civil.minute, 1);

    // A best that is also the newest entry is written twice in full and read back as two
    // separate, equal entries.
    ASSERT_TRUE(back.PersonalBests.Find(Difficulties::Easy));
    auto best = *back.PersonalBests.Find(Difficulties::Easy);
    EXPECT_NE(best.get(), back.HistoryEntries[0].get());
    EXPECT_EQ(best->Time, back.HistoryEntries[0]->Time);
    EXPECT_EQ(best->FinalWord, "cat");
    EXPECT_NE(text.find(R"("Time":"00:03:10")"), std::string::npos) << text;
}

TEST(StoredRecords, BrokenStoredTextsNameTheirFault)
{
    // Pairs a text with the part of the error that must name the place. A path starts at $ for the
    // whole record, then adds member names and list positions.
    struct Case { const char* text; const char* fault; };
    const Case cases[] = {
        {R"({"GamePlayed":"many"})", "$.GamePlayed"},
        {R"({"LastGame":{"BoardCompleted":[[true],[]]}})", "$.LastGame.BoardCompleted[1]"},
        {R"({"LastGame":{"Duration":"forever"}})", "$.LastGame.Duration"},
        {R"({"Score":{"Impossible":3}})", "$.Score.Impossible"},
        {R"({"AdsLimitCounter":99999999999})", "$.AdsLimitCounter"},
        {R"({"UsedBoards":"a"})", "$.UsedBoards"},
        {R"({"NickName":"unterminated)", "malformed JSON"},
    };
    for (const auto& c : cases) {
        // The second grid row is empty while the first has one cell, so the fault is at index 1.
        // The ads counter is too large for its member, and the unterminated text cannot be parsed
        // at all, so it has no path.
        auto r = Json::Read<PersistedUserData>(c.text, utc);
        EXPECT_FALSE(r.Ok()) << c.text;
        // Looks for the place inside the message, which leaves the wording around it free to
        // change.
        EXPECT_NE(r.error.find(c.fault), std::string::npos) << c.text << " -> " << r.error;
    }
    auto history = Json::Read<PersistedHistory>(R"({"HistoryEntries":[null]})", utc);
    EXPECT_NE(history.error.find("$.HistoryEntries[0]"), std::string::npos) << history.error;
}
