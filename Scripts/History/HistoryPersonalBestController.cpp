/*
 * Shows the personal bests from the game controller's history; without a controller three empty
 * rows appear.
 */
#include "Scripts/History/HistoryPersonalBestController.h"

#include "Scripts/GameController.h"
#include "Scripts/History/HistoryRows.h"

namespace Tandorel {

void HistoryPersonalBestController::OnShown()
{
    Rebuild(PersonalBestRows(gameController ? gameController->PersistedHistory().get() : nullptr), "personal bests");
}

} // namespace Tandorel
