/*
 * Runs a tip request from the button press to one of three advertisement outcomes. The press
 * pauses the game, and each outcome resumes it, so an outcome that skipped this would leave the
 * clock standing.
 */
#include "Scripts/TipController.h"

#include "Platform/UI/Button.h"
#include "Scripts/GameController.h"
#include "Scripts/Services/AdsHelper.h"

namespace Tandorel {

void TipController::Initialize()
{
    if (!button) return;
    button->OnClick.RemoveAllCodeListeners();
    button->OnClick.AddListener([this] { OnClick(); });
}

void TipController::OnClick()
{
    // A tip belongs to a game in progress: not during the end of a game, not after quitting.
    if (!gameController->IsGameInProgress()) return;
    gameController->PauseGame();
    // The answer can come after this component is destroyed; the callbacks hold it weakly and then
    // do nothing.
    auto self = Weak();
    AdsHelper::Instance().ShowRewardedAd(
        [self] {
            if (auto* tip = self.Get()) tip->OnAdFinished();
        },
        [self] {
            if (auto* tip = self.Get()) tip->OnAdFailed();
        },
        [self] {
            if (auto* tip = self.Get()) tip->OnAdClosedEarly();
        });
}

void TipController::OnAdFinished()
{
    // Checked again because the game may have ended or been left while the advertisement was
    // showing.
    if (!gameController->IsGameInProgress()) return;
    gameController->UnPauseGame();
    gameController->ShowTip();
}

void TipController::OnAdFailed()
{
    if (!gameController->IsGameInProgress()) return;
    gameController->UnPauseGame();
    if (adFailPopup) adFailPopup->SetActive(true);
}

void TipController::OnAdClosedEarly()
{
    if (gameController->IsGameInProgress()) gameController->UnPauseGame();
}

} // namespace Tandorel
