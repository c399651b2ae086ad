/*
 * Starts a coroutine at each showing that waits for the game controller to load, then sets one of
 * two animator triggers according to onboarding.
 */
#include "Scripts/MainScreen/PagingAnimation.h"

#include "Platform/Log/Log.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/UI/Animator.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void PagingAnimation::OnShown() { Platform::Spawn(ChooseAnimation(++showing), &Object()); }

Platform::Task PagingAnimation::ChooseAnimation(int showingNumber)
{
    if (!gameController) {
        Platform::Log::Error("Arrow hint " + Object().Path() + " has no game controller");
        co_return;
    }
    while (!gameController->IsLoaded()) {
        co_await Platform::Delay(100);
        // Hiding raises the counter too: a wait started as 1 finds 2 and ends, so it cannot set
        // triggers for a later showing.
        if (showing != showingNumber) co_return;
    }
    if (!animator) co_return;
    if (gameController->IsOnboarding()) {
        // The opposite trigger is cleared so that one left from an earlier showing does not stay
        // pending.
        animator->ResetTrigger(StaticTrigger);
        animator->SetTrigger(AnimateTrigger);
    } else {
        animator->ResetTrigger(AnimateTrigger);
        animator->SetTrigger(StaticTrigger);
    }
}

} // namespace Tandorel
