/*
 * Checks the functions behind the statistics figures, which turn the user record, the history and
 * the board index into counts, fractions, row orders and texts. The tests need no scene or store:
 * they pass the data in and set the culture where a text depends on it. Missing counts and counts
 * below zero read as zero, while a maximum that the board index does not know is reported as no
 * value.
 */
#include "Platform/Text/NumberText.h"
#include "Scripts/Stats/StatsFigures.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using namespace Tandorel::Stats;

namespace {

std::string Big(const std::string& number) { return "<b><size=120%>" + number + "</size></b>"; }

// The maps are optional and start out empty, so each is created before it is indexed. A key given
// twice would keep its last count.
PersistedUserData WithCounters(Languages language, std::initializer_list<std::pair<std::string, int>> counts)
{
    PersistedUserData user;
    user.UniqueWordsCounters.emplace();
    auto& counters = (*user.UniqueWordsCounters)[language];
    counters.CategoryCounters.emplace();
    for (const auto& [key, count] : counts) (*counters.CategoryCounters)[key] = count;
    return user;
}

} // namespace

TEST(StatsFigures, TheProgressTextCountsUpToWholeWordsAndWritesThePercentageInTheDevicesCulture)
{
    // The decimal sign follows the culture in force, so the test sets one and does not depend on
    // the machine.
    Platform::Text::CultureScope english("en-US");
    // 37 / 480 is 0.07708, written with two decimals as 7.71%.
    EXPECT_EQ(ProgressText(37, 480), Big("37") + " out of " + Big("480") + " words found\nrepresenting " + Big("7.71%"));
    EXPECT_EQ(ProgressText(12, 480), Big("12") + " out of " + Big("480") + " words found\nrepresenting " + Big("2.50%"));
    // During a count-up the count is raised to a whole word, the percentage follows the step.
    EXPECT_EQ(ProgressText(11.2f, 480), Big("12") + " out of " + Big("480") + " words found\nrepresenting " + Big("2.33%"));
    // A step of 0.01 already shows one word, while its share of 480 rounds to 0.00%.
    EXPECT_EQ(ProgressText(0.01f, 480), Big("1") + " out of " + Big("480") + " words found\nrepresenting " + Big("0.00%"));
    // The percentage is capped at 100, but the count is shown as given.
    EXPECT_EQ(ProgressText(600, 480), Big("600") + " out of " + Big("480") + " words found\nrepresenting " + Big("100.00%"));
    EXPECT_EQ(ProgressText(1500, 2000), Big("1500") + " out of " + Big("2000") + " words found\nrepresenting " + Big("75.00%"))
        << "no grouping separators";
    EXPECT_EQ(ProgressText(0, 480), "No entries yet");
    EXPECT_EQ(ProgressText(-3, 480), "No entries yet");
    // Having no entries is decided before the maximum matters: 0 of 0 gives this text, 12 of 0 the
    // one below.
    EXPECT_EQ(ProgressText(0, 0), "No entries yet");
    // A board index that holds no words gives no fraction to show.
    EXPECT_EQ(ProgressText(12, 0), Big("12") + " words found");

    // Lies inside the English scope and takes over until the test ends.
    Platform::Text::CultureScope german("de-DE");
    EXPECT_EQ(ProgressText(37, 480), Big("37") + " out of " + Big("480") + " words found\nrepresenting " + Big("7,71%"));
}

TEST(StatsFigures, ProgressionIsTheCappedRatioAndZeroWithoutAMaximum)
{
    struct Case {
        float located;
        int maximum;
        float progression;
    };
    // 900 / 480 would be 1.875 and is held at 1. A maximum of 0 or less gives 0 without a
    // division, and so does a count below zero.
    for (const Case& c : {Case {0, 0, 0}, Case {12, 480, 0.025f}, Case {480, 480, 1}, Case {900, 480, 1}, Case {12, 0, 0},
                          Case {12, -5, 0}, Case {-4, 480, 0}, Case {0.5f, 2, 0.25f}})
        EXPECT_FLOAT_EQ(Progression(c.located, c.maximum), c.progression) << c.located << " / " << c.maximum;
    // Rounded up, not to the nearest: 11.01 becomes 12.
    EXPECT_EQ(ShownCount(11.01f), 12);
    EXPECT_EQ(ShownCount(12), 12);
    EXPECT_EQ(ShownCount(0), 0);
    // 3e9 is beyond the range of a 32-bit int, where a plain conversion is undefined, so the
    // result stops at the largest value.
    EXPECT_EQ(ShownCount(3e9f), INT32_MAX);
}

TEST(StatsFigures, RowsStandLargestFirstAndEqualOnesKeepTheirOrder)
{
    // The result holds positions, not values: 3 is where the 1 stands, then 1 and 4 with 0.5, then
    // the zeros at 0, 2 and 5. This needs a stable sort, or equal rows could change places.
    EXPECT_EQ(OrderLargestFirst({0, 0.5, 0, 1, 0.5, 0}), (std::vector<size_t> {3, 1, 4, 0, 2, 5}));
    EXPECT_EQ(OrderLargestFirst({0, 0, 0}), (std::vector<size_t> {0, 1, 2}));
    EXPECT_EQ(OrderLargestFirst({}), std::vector<size_t> {});
}

TEST(StatsFigures, FoundWordsComeFromTheUserRecordAndMaximaFromTheBoardIndex)
{
    PersistedUserData user = WithCounters(Languages::German, {{"Mixed", 12}, {"Food", 5}, {"Home", -2}});
    EXPECT_EQ(LocatedWords(&user, Languages::German, "Mixed"), 12);
    EXPECT_EQ(LocatedWords(&user, Languages::German, "Food"), 5);
    EXPECT_EQ(LocatedWords(&user, Languages::German, "Home"), 0) << "a count below zero reads as none";
    EXPECT_EQ(LocatedWords(&user, Languages::German, "Jobs"), 0);
    EXPECT_EQ(LocatedWords(&user, Languages::English, "Mixed"), 0);
    EXPECT_EQ(LocatedWords(nullptr, Languages::German, "Mixed"), 0);
    // A new record has no map at all, which is a different path from a map without the key.
    PersistedUserData noMap;
    EXPECT_EQ(LocatedWords(&noMap, Languages::German, "Mixed"), 0);

    AvailableBoards boards;
    // The board index is keyed by the language's name as text, the user record by the enum value.
    boards.Languages["German"].Categories["Mixed"].UniqueWordsCount = 480;
    EXPECT_EQ(MaximumWords(boards, Languages::German, "Mixed"), 480);
    // No value is not the same as 0: the index knows nothing of this category, or below, of this
    // language.
    EXPECT_EQ(MaximumWords(boards, Languages::German, "Food"), std::nullopt);
    EXPECT_EQ(MaximumWords(boards, Languages::Dutch, "Mixed"), std::nullopt);
}

TEST(StatsFigures, GamesPerDifficultyAndTheirBarsOnTheSharedScale)
{
    PersistedHistory history;
    history.LanguageEntries.emplace();
    auto& games = (*history.LanguageEntries)[Languages::Czech].Games.emplace();
    games[Difficulties::Hard] = 3;
    games[Difficulties::Easy] = 7;
    (*history.LanguageEntries)[Languages::Polish].Games.emplace()[Difficulties::Medium] = -4;
    (*history.LanguageEntries)[Languages::Turkish]; // an entry without a map

    // Czech has figures for two difficulties, Polish a negative one, Turkish an entry without a
    // map and Korean no entry.
    GamesPerDifficulty czech = LanguageGames(&history, Languages::Czech);
    EXPECT_EQ(czech.hard, 3);
    EXPECT_EQ(czech.medium, 0);
    EXPECT_EQ(czech.easy, 7);
    EXPECT_EQ(czech.Maximal(), 7);
    EXPECT_EQ(LanguageGames(&history, Languages::Polish).medium, 0) << "fewer than none reads as none";
    EXPECT_EQ(LanguageGames(&history, Languages::Turkish).Maximal(), 0);
    EXPECT_EQ(LanguageGames(&history, Languages::Korean).Maximal(), 0);
    EXPECT_EQ(LanguageGames(nullptr, Languages::Czech).Maximal(), 0);

    // A bar is the share of the largest figure. No games gives 0.02 instead of 0, also when the
    // largest figure is 0 and there is nothing to divide by.
    EXPECT_FLOAT_EQ(GamesBarScale(3, 7), 3.0f / 7);
    EXPECT_FLOAT_EQ(GamesBarScale(0, 7), 0.02f);
    EXPECT_FLOAT_EQ(GamesBarScale(7, 7), 1);
    EXPECT_FLOAT_EQ(GamesBarScale(0, 0), 0.02f);
}
