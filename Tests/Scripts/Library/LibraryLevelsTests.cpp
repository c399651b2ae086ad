/*
 * Checks the rules that sort library levels into completed, active and locked, and the texts and
 * progress shown for them. Ladder turns a list of word thresholds and one word count into linked
 * level entries, and KindOfLevel judges each entry together with the one before it. The row
 * controllers are then compared with that result, so both have to change together. The remaining
 * tests cover the cell texts of a difficulty record and the filter for source links.
 */
#include "Platform/Services/UrlOpener.h"
#include "Platform/Text/NumberText.h"
#include "Scripts/Library/LibraryEntryController.h"
#include "Scripts/Library/LibraryLevels.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::TimeSpan;

namespace {

// A ladder of levels with these thresholds, all told `located` words.
struct Ladder {
    explicit Ladder(std::vector<int> thresholds, int located)
    {
        for (int t : thresholds) {
            LibraryEntryDefinitionsData d;
            d.Title = "Level of " + std::to_string(t);
            d.WordsRequirements = t;
            definitions.push_back(d);
        }
        // The entries point into `definitions`, so this loop may start only once that vector has
        // stopped growing: a reallocation would leave the earlier pointers dangling. For the same
        // reason a copied Ladder would still refer to the definitions of the original.
        for (auto& d : definitions) {
            LibraryEntryData e;
            e.DefinitionsData = &d;
            e.LocatedWords = located;
            e.Difficulties = std::make_shared<LibraryDifficultyMap>();
            levels.push_back(e);
        }
    }
    std::vector<LevelKind> Kinds() const
    {
        std::vector<LevelKind> out;
        // The first level has no predecessor and is passed null, which is why it is active rather
        // than locked at 0 words.
        for (size_t i = 0; i < levels.size(); ++i) out.push_back(KindOfLevel(levels[i], i ? &levels[i - 1] : nullptr));
        return out;
    }
    std::vector<LibraryEntryDefinitionsData> definitions;
    std::vector<LibraryEntryData> levels;
};

constexpr auto C = LevelKind::Completed;
constexpr auto A = LevelKind::Active;
constexpr auto L = LevelKind::Locked;

} // namespace

TEST(LibraryLevels, ALevelIsCompletedAtItsThresholdActiveFromThePreviousOneAndLockedBefore)
{
    struct Case {
        std::vector<int> thresholds;
        int located;
        std::vector<LevelKind> kinds;
    };
    // In the row with thresholds 100, 50, 120 and 60 words, level 1 is short of 100 but has no
    // predecessor, so it is active. Level 2 has passed 50 and is completed, and level 3 is active
    // because its predecessor's 50 is reached.
    const Case cases[] = {
        {{30, 80, 150}, 0, {A, L, L}},     // a fresh player
        {{30, 80, 150}, 29, {A, L, L}},
        {{30, 80, 150}, 30, {C, A, L}},    // exactly the threshold completes
        {{30, 80, 150}, 100, {C, C, A}},
        {{30, 80, 150}, 150, {C, C, C}},   // at or past the last threshold every level is done
        {{30, 80, 150}, 9000, {C, C, C}},
        {{100, 50, 120}, 60, {A, C, A}},   // thresholds that do not grow: two active levels
        {{0, 10}, 0, {C, A}},
        {{}, 5, {}},
    };
    for (const auto& c : cases) {
        Ladder ladder(c.thresholds, c.located);
        EXPECT_EQ(ladder.Kinds(), c.kinds) << "located " << c.located;
    }
}

TEST(LibraryLevels, EachRowKindKeepsALevelOnlyWhileItIsOfThatKind)
{
    LibraryActiveEntryController active;
    LibraryCompletedEntryController completed;
    LibraryLockedEntryController locked;
    LibraryEntryController any;
    // The counts sit just below and exactly on the thresholds 30 and 80, where a level changes its
    // kind, plus the start and a count past the last threshold.
    for (int located : {0, 29, 30, 79, 80, 100, 200}) {
        Ladder ladder({30, 80, 150}, located);
        for (size_t i = 0; i < ladder.levels.size(); ++i) {
            const LibraryEntryData* previous = i ? &ladder.levels[i - 1] : nullptr;
            const LevelKind kind = KindOfLevel(ladder.levels[i], previous);
            SCOPED_TRACE("level " + std::to_string(i + 1) + " with " + std::to_string(located) + " words");
            EXPECT_EQ(completed.IsValid(ladder.levels[i], previous), kind == C);
            EXPECT_EQ(locked.IsValid(ladder.levels[i], previous), kind == L);
            // The active row looks at its own threshold only: it keeps a locked level too.
            EXPECT_EQ(active.IsValid(ladder.levels[i], previous), kind != C);
            EXPECT_TRUE(any.IsValid(ladder.levels[i], previous));
        }
    }
}

TEST(LibraryLevels, LabelsProgressAndCellTexts)
{
    // The culture is fixed because number formatting can depend on it. en-US groups thousands with
    // a comma, so 10600 below would show a separator if the text followed the culture's grouping.
    Platform::Text::CultureScope culture("en-US");
    Ladder ladder({100, 120}, 37);
    EXPECT_EQ(LevelLabel(1, ladder.levels[0]), "Level 1 - 100 Words");
    EXPECT_EQ(LevelProgressText(ladder.levels[1]), "37 / 120");
    EXPECT_FLOAT_EQ(LevelProgressRatio(ladder.levels[1]), 37.0f / 120);
    Ladder thousands({12500}, 10600);
    EXPECT_EQ(LevelProgressText(thousands.levels[0]), "10600 / 12500") << "no grouping separators";
    Ladder none({0}, 0);
    EXPECT_FLOAT_EQ(LevelProgressRatio(none.levels[0]), 0) << "no division by a threshold of 0";
    // 90 of 30 words would be a ratio of 3; the progress is capped at 1.
    Ladder past({30}, 90);
    EXPECT_FLOAT_EQ(LevelProgressRatio(past.levels[0]), 1);

    // A null record stands for a difficulty without results: both times show dashes, while the
    // word count shows 0.
    LevelCellTexts missing = LevelCell(nullptr);
    EXPECT_EQ(missing.shortest, "--:--:--");
    EXPECT_EQ(missing.average, "--:--:--");
    EXPECT_EQ(missing.words, "0");

    LibraryDifficultyEntryData record;
    record.Games = 4;
    record.TotalTime = TimeSpan::FromMinutes(21);
    record.MinTime = TimeSpan::FromSeconds(190) + TimeSpan::FromMilliseconds(900);
    record.Words = 48;
    // 21 minutes over 4 games average 5:15. The shortest time of 190.9 seconds shows as 3:10,
    // since the fraction is dropped and not rounded up to 3:11.
    LevelCellTexts texts = LevelCell(&record);
    EXPECT_EQ(texts.shortest, "00:03:10");
    EXPECT_EQ(texts.average, "00:05:15");
    EXPECT_EQ(texts.words, "48");

    record.Games = 0; // no stored record has this; the average has nothing to divide
    EXPECT_EQ(LevelCell(&record).average, "--:--:--");
    record.Games = 1;
    record.TotalTime = TimeSpan::FromHours(26);
    // The hours run on past 24 instead of rolling over into days.
    EXPECT_EQ(LevelCell(&record).average, "26:00:00");
}

TEST(LibraryLevels, OnlyWebLinksAreOfferedAsASource)
{
    // The scheme is matched without regard to case, as the upper-case link shows.
    for (const char* link : {"https://en.wikipedia.org/wiki/Library_of_Alexandria", "http://example.org/", "HTTPS://EXAMPLE.ORG"})
        EXPECT_TRUE(Platform::UrlOpener::IsWebLink(link)) << link;
    // Besides other schemes, a link is refused for a space or line break anywhere in it, and for
    // having no scheme at all.
    for (const char* link : {"", "mailto:someone@example.org", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.org",
                             "https://example.org/a b", "https://example.org/\n", "www.example.org"})
        EXPECT_FALSE(Platform::UrlOpener::IsWebLink(link)) << link;
}
