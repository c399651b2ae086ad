/*
 * Opens the leaderboard from its menu button, with failures logged through Guarded.
 */
#include "Scripts/Leaderboard/LeaderboardButtonController.h"

#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"

namespace Tandorel {

void LeaderboardButtonController::ShowMenuObject()
{
    // Without both scene references the press does nothing.
    if (!leaderboardController || !gameController) return;
    Leaderboard::LeaderboardScreen::Guarded("The leaderboard cannot open",
                                            [this] { leaderboardController->Show(gameController->GetLastDifficulty(), false); });
}

} // namespace Tandorel
