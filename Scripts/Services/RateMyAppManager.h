#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/PersistedData.h"

namespace Tandorel {

// The store's in-app review prompt.
class RateMyAppManager {
public:
    static RateMyAppManager& Instance();

    // Whether the review prompt was launched for this player; interstitials wait for it.
    bool IsAlreadyDisplayed(const PersistedUserData& userData) const { return userData.IsRateMyAppDisplayed4; }
    // The review prompt, once per player and only after more than 4 games were shown: marks it
    // launched and asks the store for the review flow.
    Platform::Task OnGameEnd(PersistedUserData& userData);
};

} // namespace Tandorel
