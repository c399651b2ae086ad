/*
 * Wires popup buttons to showing, hiding and the game's pause, quit and onboarding calls. The
 * handlers capture the component and read its popup and controller fields at the click, so later
 * changes to those fields count. A null game controller is skipped, and the popup part of the
 * click still runs.
 */
#include "Scripts/Popups/PopupButtons.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void OpenPopupController::OnCreated() { Rebind(button, [this] { SetShown(popup, true); }); }
void OpenPopupCloseCurrentController::OnCreated()
{
    Rebind(button, [this] {
        SetShown(popup, true);
        SetShown(curentPopup, false);
    });
}
void ClosePopupController::OnCreated()
{
    auto close = [this] {
        if (Object().ActiveInHierarchy()) SetShown(popup, false);
    };
    if (button) button->OnClick.AddListener(close);
    if (secondaryButton) secondaryButton->OnClick.AddListener(close);
}
void BackButtonController::OnCreated()
{
    // Pausing here pairs with the cancel button of ReturnToMenuController, which resumes the clock
    // when the player stays.
    Rebind(button, [this] {
        if (gameController) gameController->PauseGame();
        SetShown(returnToMenuPopup, true);
    });
}
void ReturnToMenuController::OnCreated()
{
    Rebind(yesButton, [this] {
        if (gameController) gameController->QuitGame();
        Object().SetActive(false);
    });
    Rebind(cancelButton, [this] {
        if (gameController) gameController->UnPauseGame();
        Object().SetActive(false);
    });
}
void FinishOnboardingController::OnCreated()
{
    Rebind(button, [this] {
        SetShown(popup, false);
        if (gameController) gameController->FinishOnboarding();
    });
}
void ErrorPopupController::Show(const std::string& message)
{
    // Only a popup that is visible blocks a new message; under an inactive parent the text is
    // still replaced.
    if (Object().ActiveInHierarchy()) return;
    if (text) text->Text = message;
    Object().SetActive(true);
}
} // namespace Tandorel
