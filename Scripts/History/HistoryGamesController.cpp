/*
 * Shows the last games from the game controller's history; without a controller the rows are
 * empty.
 */
#include "Scripts/History/HistoryGamesController.h"

#include "Scripts/GameController.h"
#include "Scripts/History/HistoryRows.h"

namespace Tandorel {

void HistoryGamesController::OnShown()
{
    Rebuild(LastGamesRows(gameController ? gameController->PersistedHistory().get() : nullptr), "last games");
}

} // namespace Tandorel
