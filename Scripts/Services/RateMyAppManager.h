#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/PersistedData.h"
#include "Scripts/Services/Singleton.h"

namespace Tandorel {

// The store's in-app review prompt, launched once per player.
class RateMyAppManager : public Singleton<RateMyAppManager> {
public:
    // Whether the review prompt was launched for this player; interstitials wait for it.
    bool IsAlreadyDisplayed(const PersistedUserData& userData) const { return userData.IsRateMyAppDisplayed4; }
    // The review routine, run as a task of the caller: when the prompt was never launched and
    // more than 4 games were shown, marks it launched (before anything can fail), sends the
    // event "RateMyAppAndroid", asks the store for the review flow and launches it, waiting on
    // the main thread for each step. A failed request ends it quietly; the launch's result is not
    // read. The user record is only touched before the first wait.
    Platform::Task OnGameEnd(PersistedUserData& userData);
};

} // namespace Tandorel
