/*
 * A coroutine puts the store's two callbacks into sequence: each sets `done` in a record shared
 * with the routine, which looks at it once per frame and goes on when it is set.
 */
#include "Scripts/Services/RateMyAppManager.h"

#include "Platform/Scene/MainThread.h"
#include "Platform/Services/Review.h"
#include "Platform/Tasks/NextFrame.h"
#include "Scripts/Services/TraceManager.h"

#include <memory>
#include <optional>

namespace Tandorel {

Platform::Task RateMyAppManager::OnGameEnd(PersistedUserData& userData)
{
    // A count of 4 still returns here; 5 is the first that passes.
    if (userData.IsRateMyAppDisplayed4 || userData.GamePlayed <= 4) co_return;
    userData.IsRateMyAppDisplayed4 = true;
    TraceManager::Instance().Trace("RateMyAppAndroid");

    auto& review = Platform::ReviewService::Current();
    struct Step {
        bool done = false;
        std::optional<Platform::ReviewInfo> info;
    };
    // Owned by both the routine and the callback, so the record stays valid whichever of them ends
    // first.
    auto request = std::make_shared<Step>();
    review.RequestReviewFlow(Platform::OnMainThread(
        [request](const std::optional<Platform::ReviewInfo>& info, const std::string&) {
            request->done = true;
            request->info = info;
        }));
    while (!request->done) co_await Platform::NextFrame();
    if (!request->info) co_return;

    auto launch = std::make_shared<Step>();
    review.LaunchReviewFlow(*request->info, Platform::OnMainThread(
                                                [launch](const std::optional<std::string>&) { launch->done = true; }));
    while (!launch->done) co_await Platform::NextFrame();
}

} // namespace Tandorel
