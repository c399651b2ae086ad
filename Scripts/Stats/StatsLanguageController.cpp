/*
 * Splits a language's counts among its three cells and keeps the largest for the screen, which
 * needs it from each row before it can call AdjustSize with the common scale.
 */
#include "Scripts/Stats/StatsLanguageController.h"

#include "Scripts/Stats/StatsDifficultyController.h"
#include "Scripts/Stats/StatsFigures.h"

namespace Tandorel {

void StatsLanguageController::UpdateData(const PersistedHistory* persistedHistory)
{
    const Stats::GamesPerDifficulty games = Stats::LanguageGames(persistedHistory, language);
    if (hardDificulty) hardDificulty->UpdateValue(games.hard);
    if (mediumDificulty) mediumDificulty->UpdateValue(games.medium);
    if (easyDificulty) easyDificulty->UpdateValue(games.easy);
    // Taken from the counts and not from the cells, so a missing cell does not lower the scale.
    maximalValue = games.Maximal();
}

void StatsLanguageController::AdjustSize(int scale)
{
    for (StatsDifficultyController* cell : {hardDificulty, mediumDificulty, easyDificulty})
        if (cell) cell->AdjustSize(scale);
}

} // namespace Tandorel
