/*
 * These tests cover the scoring of a finished game, the records it updates and the texts that
 * announce it. Recording one game computes base score and time bonus, adds them to the player's
 * points, and updates the history, the personal best, the language counts and one library level.
 * Those records are shared state that builds up from call to call, so the order of the games
 * within a test matters. The closing word and the text helpers are checked on their own, without
 * any records.
 */
#include "Scripts/GameEnd/GameEndTexts.h"
#include "Scripts/GameEnd/GameScoring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Tandorel;
using Platform::TimeSpan;

namespace {

TimeSpan Seconds(double s) { return TimeSpan::FromSecondsF(s); }

TEST(GameScoring, TheTimeBonusIsOnePointPerWholeFifteenSecondsLeft)
{
    struct Case {
        Difficulties difficulty;
        double seconds;
        int bonus;
    };
    // The rows imply allowances of 300 seconds for Easy, 600 for Medium and 900 for Hard. Medium
    // after 300 seconds leaves 300, and 300 / 15 = 20 points. The part left over is dropped: 179.5
    // / 15 is just under 12 and gives 11.
    const Case cases[] = {
        {Difficulties::Easy, 120, 12},          // 180 s left
        {Difficulties::Easy, 300 - 179.5, 11},  // 179.5 s left
        {Difficulties::Easy, 300 - 14.9, 0},
        {Difficulties::Easy, 300, 0},
        {Difficulties::Easy, 0, 20},
        {Difficulties::Easy, -500, 20},         // an edited negative time: never more than the allowance
        {Difficulties::Medium, 590, 0},         // 9:50 leaves 10 s
        {Difficulties::Medium, 300, 20},
        {Difficulties::Hard, 1200, 0},          // an overrun
        {Difficulties::Hard, 0, 60},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameScoring::TimeBonus(c.difficulty, Seconds(c.seconds)), c.bonus)
            << static_cast<int>(c.difficulty) << " after " << c.seconds << " s";
}

// Holds the records of one player across several Record calls, with two library levels that need
// 100 and 250 words.
class Recording : public ::testing::Test {
protected:
    Recording()
    {
        definitions.Definitions.resize(2);
        definitions.Definitions[0].WordsRequirements = 100;
        definitions.Definitions[1].WordsRequirements = 250;
        // Pairing needs the definitions filled in first. It ties the returned levels to the
        // library data in the history, which Level reads directly.
        levels = PairLibraryLevels(definitions, history);
    }

    GameScore Record(Difficulties difficulty, double seconds, int placements = 10, const std::string& word = "XYZ")
    {
        FinishedGame game;
        game.Language = Languages::Spanish;
        game.Category = "Animals";
        game.Difficulty = difficulty;
        game.Duration = Seconds(seconds);
        game.PlacementsCount = placements;
        game.ClosingWord = word;
        // Every recorded game is one minute later than the one before, so no two entries share a
        // date.
        now = now + TimeSpan::FromMinutes(1);
        return GameScoring::RecordFinishedGame(game, user, history, levels, now);
    }

    // Null until a game of that difficulty has been credited to the level.
    const LibraryDifficultyEntryData* Level(size_t i, Difficulties d) { return (*history.LibraryData)[i]->Find(d); }

    LibraryDefinitions definitions;
    PersistedUserData user;
    PersistedHistory history;
    std::vector<LibraryEntryData> levels;
    Platform::DateTime now = Platform::DateTime(638765000000000000, Platform::DateTimeKind::Local);
};

TEST_F(Recording, AFirstGameMakesTheScoreTheHistoryEntryAndTheBest)
{
    GameScore score = Record(Difficulties::Easy, 120, 6, "MOSQUITO");
    // 120 of 300 seconds used leaves 180, and 180 / 15 = 12, so 20 + 12 = 32.
    EXPECT_EQ(score.BaseScore, 20);
    EXPECT_EQ(score.TimeBonus, 12);
    EXPECT_EQ(score.Total, 32);
    EXPECT_EQ(score.OldPoints, 0);
    EXPECT_EQ(score.NewPoints, 32);
    ASSERT_TRUE(user.Score);
    EXPECT_EQ(user.Score->size(), 1u) << "only the difficulty played";
    EXPECT_EQ(*user.Score->Find(Difficulties::Easy), 32);

    ASSERT_EQ(history.HistoryEntries.size(), 1u);
    const auto& entry = *history.HistoryEntries[0];
    EXPECT_EQ(entry.FinalWord, "MOSQUITO");
    EXPECT_EQ(entry.Time, Seconds(120));
    EXPECT_EQ(entry.Difficulty, Difficulties::Easy);
    EXPECT_EQ(entry.Date, now);
    // The best and the history entry are the same object, not two equal copies.
    EXPECT_EQ(history.PersonalBests.Find(Difficulties::Easy)->get(), history.HistoryEntries[0].get());
    EXPECT_EQ(history.WordsCount, 6);
    EXPECT_EQ(*history.LanguageEntries->Find(Languages::Spanish)->Games->Find(Difficulties::Easy), 1);

    score = Record(Difficulties::Easy, 60);
    EXPECT_EQ(score.OldPoints, 32);
    // 60 seconds used leaves 240, which gives 16; 20 + 16 = 36 is added to the old 32.
    EXPECT_EQ(score.NewPoints, 68);
}

TEST_F(Recording, AGameThatCompletesALevelIsCreditedToTheNext)
{
    // The 10 placements take the count from 95 to 105, past the 100 of the first level. The words
    // are added before the level is chosen, so the second one gets the game.
    history.WordsCount = 95;
    Record(Difficulties::Medium, 200);
    EXPECT_EQ(history.WordsCount, 105);
    EXPECT_EQ(Level(0, Difficulties::Medium), nullptr);
    ASSERT_NE(Level(1, Difficulties::Medium), nullptr);
    EXPECT_EQ(Level(1, Difficulties::Medium)->Games, 1);
    EXPECT_EQ(Level(1, Difficulties::Medium)->Words, 10);
    EXPECT_EQ(Level(1, Difficulties::Medium)->MinTime, Seconds(200)) << "the first credited game sets the shortest time";
    // Both levels carry the full running count, also the one already complete.
    for (const auto& level : levels) EXPECT_EQ(level.LocatedWords, 105);

    Record(Difficulties::Medium, 300);
    Record(Difficulties::Medium, 150);
    EXPECT_EQ(Level(1, Difficulties::Medium)->MinTime, Seconds(150));
    // 200 + 300 + 150, while the shortest time follows only the smallest of the three.
    EXPECT_EQ(Level(1, Difficulties::Medium)->TotalTime, Seconds(650));
    EXPECT_EQ(Level(1, Difficulties::Medium)->Games, 3);

    // Every level complete: no statistics change, everything else is recorded.
    history.WordsCount = 300;
    // A copy, since Level returns a pointer into the live history that would show any change on
    // both sides of the comparison.
    const auto before = *Level(1, Difficulties::Medium);
    Record(Difficulties::Medium, 100);
    EXPECT_EQ(Level(1, Difficulties::Medium)->Games, before.Games);
    EXPECT_EQ(Level(1, Difficulties::Medium)->TotalTime, before.TotalTime);
    EXPECT_EQ(Level(0, Difficulties::Medium), nullptr);
    EXPECT_EQ(history.WordsCount, 310);
    // The three credited games and the uncredited one all count for the language.
    EXPECT_EQ(*history.LanguageEntries->Find(Languages::Spanish)->Games->Find(Difficulties::Medium), 4);
}

TEST_F(Recording, TheHistoryKeepsTheNewestTwentyAndTheFirstOfEqualBests)
{
    // One more game than the history keeps. Totals still count all 21: 21 times 10 words is 210.
    for (int i = 0; i < 21; ++i) Record(Difficulties::Hard, 400, 10, "W" + std::to_string(i));
    ASSERT_EQ(history.HistoryEntries.size(), 20u);
    EXPECT_EQ(history.HistoryEntries.front()->FinalWord, "W20");
    EXPECT_EQ(history.HistoryEntries.back()->FinalWord, "W1") << "the oldest, W0, was dropped";
    EXPECT_EQ(history.WordsCount, 210);
    EXPECT_EQ(*history.LanguageEntries->Find(Languages::Spanish)->Games->Find(Difficulties::Hard), 21);
    // W0 is gone from the list but survives as the best, which holds the entry on its own. A best
    // must not depend on the entry still being listed.
    EXPECT_EQ((*history.PersonalBests.Find(Difficulties::Hard))->FinalWord, "W0") << "an equal time does not replace";

    Record(Difficulties::Hard, 399.9, 10, "FASTER");
    EXPECT_EQ((*history.PersonalBests.Find(Difficulties::Hard))->FinalWord, "FASTER");
}

TEST_F(Recording, AHugeStoredScoreSaturates)
{
    user.Score.emplace();
    // 10 seconds used leaves 290, so the game is worth 20 + 19 = 39, more than the 5 points left
    // below the limit. Plain addition would overflow, which is undefined for int. The word count
    // has room for 1 and is given 10.
    user.Score->Set(Difficulties::Easy, std::numeric_limits<int>::max() - 5);
    history.WordsCount = std::numeric_limits<int>::max() - 1;
    GameScore score = Record(Difficulties::Easy, 10);
    EXPECT_EQ(score.NewPoints, std::numeric_limits<int>::max());
    EXPECT_EQ(*user.Score->Find(Difficulties::Easy), std::numeric_limits<int>::max());
    EXPECT_EQ(history.WordsCount, std::numeric_limits<int>::max());
}

TEST(GameScoring, TheClosingWordIsEveryLetterOfNoFoundWordRowByRow)
{
    const std::vector<std::vector<std::string>> board {{"A", "B", "C"}, {"D", "E", "F"}, {"G", "\u0915\u093F", "I"}};
    // Indexed by row, then column: (0, 2) is C and (2, 0) is G. With every cell found there is no
    // letter left, so the word is empty.
    Platform::Grid<bool> found(3, 3, true);
    EXPECT_EQ(GameScoring::ClosingWord(board, found), "");
    found(0, 2) = false;
    found(2, 0) = false;
    found(2, 1) = false;
    EXPECT_EQ(GameScoring::ClosingWord(board, found), "CG\u0915\u093F") << "a letter of several code units whole";
}

TEST(GameEndTexts, TheNewWordsLineFollowsTheRunningCountAndTheFinalNoun)
{
    struct Case {
        float value;
        int newWords;
        const char* text;
    };
    // The shown number is the running value rounded up, so 0.3 reads 1 and 1.5 reads 2. The noun
    // follows the final count, so it does not switch while the number runs. A final count of 0 has
    // its own line, whatever the running value is.
    const Case cases[] = {
        {0, 0, "No new words find"},
        {0.7f, 0, "No new words find"},
        {0, 1, "You found <b><size=130%>0</size></b> new word!"},
        {0.3f, 1, "You found <b><size=130%>1</size></b> new word!"},
        {1.5f, 5, "You found <b><size=130%>2</size></b> new words!"},
        {5, 5, "You found <b><size=130%>5</size></b> new words!"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameEndTexts::NewWords(c.value, c.newWords), c.text) << c.value;
    // Count rounds down, unlike the line above, so the full total appears only once it is reached.
    EXPECT_EQ(GameEndTexts::Count(19.99f), "19");
    EXPECT_EQ(GameEndTexts::Count(20), "20");
}

} // namespace
