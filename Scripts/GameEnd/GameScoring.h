#pragma once

#include "Platform/Containers/Grid.h"
#include "Platform/Time/DateTime.h"
#include "Platform/Time/TimeSpan.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Languages.h"
#include "Scripts/Library/LibraryEntryData.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Tandorel {

// What the end of a game needs of the game that was just finished, taken at the moment its
// last word was found, so nothing that happens afterwards can change what is recorded.
struct FinishedGame {
    Languages Language = Languages::English;
    std::string Category;
    Difficulties Difficulty = Difficulties::Easy;
    Platform::TimeSpan Duration;
    int PlacementsCount = 0;
    std::string ClosingWord;
};

// The numbers the end panel counts up.
struct GameScore {
    int BaseScore = 0;
    int TimeBonus = 0;
    int Total = 0;
    int OldPoints = 0; // the player's points at the difficulty before the game
    int NewPoints = 0; // and after it
};

namespace GameScoring {

// Every finished game scores this, whatever its time.
inline constexpr int BaseScore = 20;
// The history keeps this many of the newest games.
inline constexpr size_t HistoryLength = 20;

// 5, 10 or 15 minutes: 5 minutes per step of difficulty.
Platform::TimeSpan TimeAllowance(Difficulties difficulty);
// One point per whole 15 seconds of the allowance left: 0 for an overrun, and never more than
// the whole allowance gives (20, 40 or 60), even for an edited negative duration.
int TimeBonus(Difficulties difficulty, Platform::TimeSpan duration);
// The player's points at the difficulty: 0 when there is no score yet or none at it.
int PointsAt(const PersistedUserData& userData, Difficulties difficulty);

// The letters of every cell that belongs to no found word, row by row, left to right.
std::string ClosingWord(const std::vector<std::vector<std::string>>& board, const Platform::Grid<bool>& found);

// Records a finished game: adds its score to the player's points at its difficulty, puts a
// history entry dated `now` at the front of the history (which keeps its newest
// HistoryLength), adds its placements to WordsCount, credits the first library level still
// incomplete after that (none when all are complete), counts the game for its language, and
// makes it the personal best of its difficulty when no best is stored or the stored one took
// strictly longer. `levels` are the library views (their LocatedWords are refreshed here).
GameScore RecordFinishedGame(const FinishedGame& game, PersistedUserData& userData, PersistedHistory& history,
                             std::vector<LibraryEntryData>& levels, Platform::DateTime now);

} // namespace GameScoring

} // namespace Tandorel
