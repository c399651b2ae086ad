#include "Scripts/Services/RateMyAppManager.h"

#include "Platform/Log/Log.h"

namespace Tandorel {

RateMyAppManager& RateMyAppManager::Instance()
{
    static RateMyAppManager instance;
    return instance;
}

Platform::Task RateMyAppManager::OnGameEnd(PersistedUserData& userData)
{
    if (userData.IsRateMyAppDisplayed4 || userData.GamePlayed <= 4) co_return;
    userData.IsRateMyAppDisplayed4 = true;
    Platform::Log::Info("Review prompt: no store review on this platform; nothing is shown");
}

} // namespace Tandorel
