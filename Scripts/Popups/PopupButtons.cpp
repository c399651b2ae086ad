#include "Scripts/Popups/PopupButtons.h"

#include "Platform/Scene/CloneMap.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void OpenPopupController::OnCreated() { Rebind(button, [this] { SetShown(popup, true); }); }
void OpenPopupController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(button);
    map.Remap(popup);
}

void OpenPopupCloseCurrentController::OnCreated()
{
    Rebind(button, [this] {
        SetShown(popup, true);
        SetShown(curentPopup, false);
    });
}
void OpenPopupCloseCurrentController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(button);
    map.Remap(popup);
    map.Remap(curentPopup);
}

void ClosePopupController::OnCreated()
{
    auto close = [this] {
        if (Object().ActiveInHierarchy()) SetShown(popup, false);
    };
    if (button) button->OnClick.AddListener(close);
    if (secondaryButton) secondaryButton->OnClick.AddListener(close);
}
void ClosePopupController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(button);
    map.Remap(secondaryButton);
    map.Remap(popup);
}

void BackButtonController::OnCreated()
{
    Rebind(button, [this] {
        if (gameController) gameController->PauseGame();
        SetShown(returnToMenuPopup, true);
    });
}
void BackButtonController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(button);
    map.Remap(returnToMenuPopup);
    map.Remap(gameController);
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
void ReturnToMenuController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(gameController);
    map.Remap(yesButton);
    map.Remap(cancelButton);
}

void FinishOnboardingController::OnCreated()
{
    Rebind(button, [this] {
        SetShown(popup, false);
        if (gameController) gameController->FinishOnboarding();
    });
}
void FinishOnboardingController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(button);
    map.Remap(popup);
    map.Remap(gameController);
}

void ErrorPopupController::Show(const std::string& message)
{
    if (Object().ActiveInHierarchy()) return;
    if (text) text->Text = message;
    Object().SetActive(true);
}
void ErrorPopupController::RemapLinks(const Platform::CloneMap& map) { map.Remap(text); }

} // namespace Tandorel
