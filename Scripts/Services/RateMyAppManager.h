#pragma once

#include "Scripts/PersistedData.h"

namespace Tandorel {

// The store's in-app review prompt.
class RateMyAppManager {
public:
    static RateMyAppManager& Instance();

    // Whether the review prompt was launched for this player; interstitials wait for it.
    bool IsAlreadyDisplayed(const PersistedUserData& userData) const { return userData.IsRateMyAppDisplayed4; }
};

} // namespace Tandorel
