#include "Scripts/Leaderboard/LeaderboardButtonController.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"

namespace Tandorel {

void LeaderboardButtonController::ShowMenuObject()
{
    if (!leaderboardController || !gameController) return;
    try {
        leaderboardController->Show(gameController->GetLastDifficulty(), false);
    } catch (const Platform::FatalError&) {
        throw;
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The leaderboard cannot open: ") + e.what());
    }
}

} // namespace Tandorel
