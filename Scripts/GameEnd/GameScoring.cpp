/*
 * Turns a finished game into points and writes it into the player's stored records.
 * RecordFinishedGame computes the score first, then updates the points, the history totals, one
 * library level, the recent games, the language count and the personal best, all in the objects
 * passed by reference. Its order matters: the word total must grow before the levels are compared
 * with it, and the old points must be read before the new ones are stored.
 */
#include "Scripts/GameEnd/GameScoring.h"

#include "Platform/Math/Saturating.h"

#include <algorithm>
#include <memory>

namespace Tandorel::GameScoring {

namespace {

const Platform::TimeSpan BonusStep = Platform::TimeSpan::FromSeconds(15);

} // namespace

Platform::TimeSpan TimeAllowance(Difficulties difficulty)
{
    // The added 1 gives the lowest difficulty, value 0, its five minutes.
    return Platform::TimeSpan::FromMinutes(5 * (static_cast<int64_t>(difficulty) + 1));
}

int TimeBonus(Difficulties difficulty, Platform::TimeSpan duration)
{
    const auto allowance = TimeAllowance(difficulty);
    // Returning here also keeps the subtraction below positive; a duration equal to the allowance
    // already earns nothing.
    if (duration >= allowance) return 0;
    // A negative duration (an edited record) would leave more than the whole allowance.
    const int64_t left = duration.Ticks() < 0 ? allowance.Ticks() : (allowance - duration).Ticks();
    // Whole steps, cut toward zero: 179.5 s left gives 11.
    return static_cast<int>(left / BonusStep.Ticks());
}

int PointsAt(const PersistedUserData& userData, Difficulties difficulty)
{
    if (!userData.Score) return 0;
    const int* points = userData.Score->Find(difficulty);
    return points ? *points : 0;
}

std::string ClosingWord(const std::vector<std::vector<std::string>>& board, const Platform::Grid<bool>& found)
{
    std::string word;
    for (size_t r = 0; r < board.size(); ++r)
        for (size_t c = 0; c < board[r].size(); ++c) {
            const int row = static_cast<int>(r);
            const int column = static_cast<int>(c);
            // Rows of the board may differ in length, and a cell outside `found` counts as not
            // found, so the bounds test must come before the lookup.
            const bool inGrid = row < found.Rows() && column < found.Columns();
            if (!inGrid || !found(row, column)) word += board[r][c];
        }
    return word;
}

GameScore RecordFinishedGame(const FinishedGame& game, PersistedUserData& userData, PersistedHistory& history,
                             std::vector<LibraryEntryData>& levels, Platform::DateTime now)
{
    GameScore score;
    score.BaseScore = BaseScore;
    score.TimeBonus = TimeBonus(game.Difficulty, game.Duration);
    score.Total = score.BaseScore + score.TimeBonus;

    // The score must exist before Set below dereferences it; a first game therefore starts from 0
    // points.
    if (!userData.Score) userData.Score.emplace();
    score.OldPoints = PointsAt(userData, game.Difficulty);
    score.NewPoints = Platform::SaturatingAdd(score.OldPoints, score.Total);
    userData.Score->Set(game.Difficulty, score.NewPoints);

    auto entry = std::make_shared<HistoryEntry>();
    entry->Date = now;
    entry->FinalWord = game.ClosingWord;
    entry->Difficulty = game.Difficulty;
    entry->Time = game.Duration;

    history.WordsCount = Platform::SaturatingAdd(history.WordsCount, game.PlacementsCount);

    for (auto& level : levels) level.LocatedWords = history.WordsCount;
    // The refreshed total decides the level: with 95 words before, 10 placements and a requirement
    // of 100, the total of 105 completes that level and the game is credited to the next
    // incomplete one. Levels without definitions are passed over.
    auto credited = std::find_if(levels.begin(), levels.end(), [](const LibraryEntryData& level) {
        return level.DefinitionsData && level.LocatedWords < level.DefinitionsData->WordsRequirements;
    });
    // If the chosen level has no difficulty records, nothing is credited; the search does not go
    // on to a later level.
    if (credited != levels.end() && credited->Difficulties) {
        LibraryDifficultyEntryData& record = (*credited->Difficulties)[game.Difficulty];
        record.TotalTime = Platform::TimeSpan::SaturatingAdd(record.TotalTime, game.Duration);
        // A zero MinTime means that no time is stored yet, so it must not win the comparison as
        // the shortest time.
        if (game.Duration < record.MinTime || record.MinTime == Platform::TimeSpan()) record.MinTime = game.Duration;
        record.Games = Platform::SaturatingAdd(record.Games, 1);
        record.Words = Platform::SaturatingAdd(record.Words, game.PlacementsCount);
    }

    // The newest entry goes in front, so cutting the tail afterwards drops the oldest games.
    history.HistoryEntries.insert(history.HistoryEntries.begin(), entry);
    if (history.HistoryEntries.size() > HistoryLength) history.HistoryEntries.resize(HistoryLength);

    if (!history.LanguageEntries) history.LanguageEntries.emplace();
    LanguageEntry& language = (*history.LanguageEntries)[game.Language];
    if (!language.Games) language.Games.emplace();
    int& games = (*language.Games)[game.Difficulty];
    games = Platform::SaturatingAdd(games, 1);

    // The best shares its entry object with the history list, so it stays alive after the list has
    // dropped that game. A stored null counts as no best.
    auto* best = history.PersonalBests.Find(entry->Difficulty);
    if (!best || !*best || (*best)->Time > entry->Time) history.PersonalBests.Set(entry->Difficulty, entry);

    return score;
}

} // namespace Tandorel::GameScoring
