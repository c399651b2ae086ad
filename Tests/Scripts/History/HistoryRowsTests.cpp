/*
 * These tests cover what the history screen shows: which entries become rows, how times and dates
 * read, and how one row is filled. The row builders turn a persisted history into a list of entry
 * pointers, where null stands for an empty row, plus messages about what was left out. A row
 * controller then takes a single entry and sets its labels and colours through the two text
 * formatters. Missing records, null entries and unknown difficulties must give a defined display
 * rather than fail.
 */
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Scripts/History/HistoryEntryController.h"
#include "Scripts/History/HistoryRows.h"
#include "Scripts/PlayTimeText.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

namespace {

std::shared_ptr<HistoryEntry> Entry(Difficulties difficulty, int seconds, std::string word = "WORD")
{
    auto entry = std::make_shared<HistoryEntry>();
    entry->Difficulty = difficulty;
    entry->Time = TimeSpan::FromSeconds(seconds);
    entry->FinalWord = std::move(word);
    return entry;
}

// The game at index i lasts i seconds. Index 0 counts as the newest, as the list is stored newest
// first.
PersistedHistory WithGames(int count)
{
    PersistedHistory history;
    for (int i = 0; i < count; ++i) history.HistoryEntries.push_back(Entry(Difficulties::Easy, i));
    return history;
}

int Filled(const HistoryRows& rows)
{
    int n = 0;
    // The comparison adds 1 for a row that holds an entry and 0 for an empty one.
    for (auto* row : rows.rows) n += row != nullptr;
    return n;
}

DateTime Date(int year, int month, int day)
{
    DateTime out;
    // An impossible date makes FromCivil return false and fails the test. The fixed time of day
    // does not appear in the long date.
    EXPECT_TRUE(DateTime::FromCivil(year, month, day, 10, 15, 30, 0, DateTimeKind::Local, out));
    return out;
}

} // namespace

TEST(HistoryRows, LastGamesStandNewestFirstPaddedToFiveAndCutAtTwenty)
{
    struct Case {
        int stored;
        size_t rows;
        int filled;
        size_t skipped;
    };
    // The last number counts messages, not entries: 1 game too many and 480 too many both give a
    // single message.
    for (const Case& c : {Case {0, 5, 0, 0}, Case {1, 5, 1, 0}, Case {3, 5, 3, 0}, Case {5, 5, 5, 0}, Case {20, 20, 20, 0},
                          Case {21, 20, 20, 1}, Case {500, 20, 20, 1}}) {
        SCOPED_TRACE(c.stored);
        PersistedHistory history = WithGames(c.stored);
        HistoryRows rows = LastGamesRows(&history);
        EXPECT_EQ(rows.rows.size(), c.rows);
        EXPECT_EQ(Filled(rows), c.filled);
        EXPECT_EQ(rows.skipped.size(), c.skipped);
        // Rows point at the history's own entries, so the history must outlive them.
        for (int i = 0; i < c.filled; ++i) EXPECT_EQ(rows.rows[static_cast<size_t>(i)], history.HistoryEntries[static_cast<size_t>(i)].get());
        for (size_t i = static_cast<size_t>(c.filled); i < rows.rows.size(); ++i) EXPECT_EQ(rows.rows[i], nullptr);
    }
    PersistedHistory many = WithGames(500);
    EXPECT_EQ(LastGamesRows(&many).skipped[0], "480 older entries past the newest 20 are not shown");
}

TEST(HistoryRows, NullEntriesAndAMissingRecordShowEmptyRows)
{
    // A missing record still fills the page: five empty rows for the last games and three for the
    // bests, one for each difficulty.
    EXPECT_EQ(LastGamesRows(nullptr).rows, std::vector<const HistoryEntry*>(5, nullptr));
    EXPECT_EQ(PersonalBestRows(nullptr).rows, std::vector<const HistoryEntry*>(3, nullptr));

    PersistedHistory history;
    // Nulls are taken out before the rows are laid out, so the only game moves up to the first
    // row. Both nulls share one message.
    history.HistoryEntries = {nullptr, Entry(Difficulties::Hard, 60), nullptr};
    HistoryRows rows = LastGamesRows(&history);
    EXPECT_EQ(Filled(rows), 1);
    EXPECT_EQ(rows.rows[0], history.HistoryEntries[1].get());
    ASSERT_EQ(rows.skipped.size(), 1u);
    EXPECT_EQ(rows.skipped[0], "2 empty entries (null) are not shown");
}

TEST(HistoryRows, PersonalBestsStandHardMediumEasyWithGapsAndLeaveOutUnknownDifficulties)
{
    PersistedHistory history;
    auto medium = Entry(Difficulties::Medium, 247);
    history.PersonalBests[Difficulties::Medium] = medium;
    // No difficulty has the value 7, so the entry finds no row, and the message gives the bare
    // number.
    history.PersonalBests[static_cast<Difficulties>(7)] = Entry(static_cast<Difficulties>(7), 5);
    HistoryRows rows = PersonalBestRows(&history);
    // Hard and Easy have no best yet. Their rows stay as gaps, so Medium keeps the middle place.
    EXPECT_EQ(rows.rows, (std::vector<const HistoryEntry*> {nullptr, medium.get(), nullptr}));
    ASSERT_EQ(rows.skipped.size(), 1u);
    EXPECT_EQ(rows.skipped[0], "the personal best of the unknown difficulty 7 is not shown");

    history.PersonalBests[Difficulties::Hard] = Entry(Difficulties::Hard, 1);
    history.PersonalBests[Difficulties::Easy] = Entry(Difficulties::Easy, 2);
    rows = PersonalBestRows(&history);
    EXPECT_EQ(rows.rows[0]->Difficulty, Difficulties::Hard);
    EXPECT_EQ(rows.rows[2]->Difficulty, Difficulties::Easy);
}

TEST(PlayTimeText, TimesShowHoursMinutesAndSecondsWithTwoDigitsAndAllTheirHours)
{
    struct Case {
        TimeSpan time;
        const char* text;
    };
    // 3723 seconds are 1 x 3600 + 2 x 60 + 3, shown as 01:02:03. Two digits are a minimum for the
    // hours, which grow past them and never turn into days. Negative times give dashes; the
    // smallest value has no positive counterpart, so dropping its sign by negating would overflow.
    const Case cases[] = {
        {TimeSpan::FromSeconds(3723), "01:02:03"},
        {TimeSpan::FromSeconds(45), "00:00:45"},
        {TimeSpan::FromMilliseconds(247'900), "00:04:07"}, // fractions are cut off
        {TimeSpan(), "00:00:00"},
        {TimeSpan::FromHours(26), "26:00:00"},              // a day or more keeps its hours
        {TimeSpan::FromDays(1) + TimeSpan::FromSeconds(3723), "25:02:03"},
        {TimeSpan(INT64_MAX), "256204778:48:05"},
        {TimeSpan::FromSeconds(-5), "--:--:--"},            // no game has a negative time
        {TimeSpan(INT64_MIN), "--:--:--"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatPlayTime(c.time), c.text) << c.time.Ticks();
}

TEST(PlayTimeText, DatesReadAsEnglishWeekdayMonthDayAndYear)
{
    EXPECT_EQ(FormatLongDate(Date(2025, 3, 3)), "Monday, March 3, 2025");
    EXPECT_EQ(FormatLongDate(Date(2024, 2, 29)), "Thursday, February 29, 2024");
    EXPECT_EQ(FormatLongDate(Date(2025, 12, 31)), "Wednesday, December 31, 2025");
    // The first and last dates that can be shown. The year is padded to four digits, the day is
    // not.
    EXPECT_EQ(FormatLongDate(DateTime::MinValue()), "Monday, January 1, 0001");
    EXPECT_EQ(FormatLongDate(DateTime(DateTime::MaxTicks, DateTimeKind::Utc)), "Friday, December 31, 9999");
    // A tick count below the valid range gives empty text instead of a made-up date.
    EXPECT_EQ(FormatLongDate(DateTime(-1, DateTimeKind::Local)), "");
}

TEST(HistoryEntryController, ARowShowsTheGameInItsDifficultysColour)
{
    Platform::SceneObject row("Row");
    auto& view = row.AddComponent<HistoryEntryController>();
    // Three different colours, so a match below tells which difficulty was applied.
    view.colorEasy = Platform::Color::White;
    view.colorMedium = {0, 1, 0, 1};
    view.colorHard = {1, 0, 0, 1};
    auto& chip = row.CreateChild("Chip").AddComponent<Platform::UI::Image>();
    auto& strip = row.CreateChild("Strip").AddComponent<Platform::UI::Image>();
    // Each image in this list takes the colour, which is why both the chip and the strip are
    // checked.
    view.difficultyColors = {&chip, &strip};
    view.difficultyText = &row.CreateChild("D").AddComponent<Platform::UI::Label>();
    view.timeText = &row.CreateChild("T").AddComponent<Platform::UI::Label>();
    view.dateText = &row.CreateChild("Da").AddComponent<Platform::UI::Label>();
    view.finalWordText = &row.CreateChild("W").AddComponent<Platform::UI::Label>();

    auto hard = Entry(Difficulties::Hard, 3723, "KITE");
    hard->Date = Date(2025, 3, 3);
    // The labels must hold their own text after this call, since the later calls pass entries that
    // are gone once the statement ends.
    view.Initialize(*hard);
    EXPECT_EQ(view.difficultyText->Text, "Hard");
    EXPECT_EQ(view.timeText->Text, "01:02:03");
    EXPECT_EQ(view.dateText->Text, "Monday, March 3, 2025");
    EXPECT_EQ(view.finalWordText->Text, "KITE");
    EXPECT_EQ(view.finalWordText->Color, view.colorHard);
    EXPECT_EQ(chip.Color, view.colorHard);
    EXPECT_EQ(strip.Color, view.colorHard);

    // A value no game has takes the easy colour and names itself unknown.
    view.Initialize(*Entry(static_cast<Difficulties>(9), 1));
    EXPECT_EQ(view.difficultyText->Text, "Unknown");
    EXPECT_EQ(chip.Color, view.colorEasy);
    // The same row is filled for the third time; each call must replace what the one before left
    // in it.
    view.Initialize(*Entry(Difficulties::Medium, 1));
    EXPECT_EQ(strip.Color, view.colorMedium);
}
