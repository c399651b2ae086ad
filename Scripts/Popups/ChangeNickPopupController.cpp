/*
 * Runs the nickname prompt from opening to confirmation. Open sets the message, the cancel button
 * and the action before it activates the object, and OnShown then lays out the message and fills
 * the field. The button and the field's submit both lead to OnConfirmation, which either refuses a
 * blank name or hides the popup, stores the name and runs the action.
 */
#include "Scripts/Popups/ChangeNickPopupController.h"

#include "Platform/Log/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/TextInput.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/GameController.h"
#include "Scripts/NickNameDisplay.h"

namespace Tandorel {

void ChangeNickPopupController::SetText(const std::string& message)
{
    if (text) text->Text = message;
}

void ChangeNickPopupController::SetCancelButtonActive(bool active)
{
    if (cancelButton) cancelButton->SetActive(active);
}

void ChangeNickPopupController::Open(const std::string& message, bool cancelButtonActive, std::function<void()> onConfirmed)
{
    SetText(message);
    SetCancelButtonActive(cancelButtonActive);
    // Replaces the earlier action, so the empty one passed from the settings clears what a
    // finished game left here.
    OnConfirmationAction = std::move(onConfirmed);
    Object().SetActive(true);
}

void ChangeNickPopupController::OnCreated()
{
    Rebind(confírmButton, [this] { OnConfirmation(); });
    if (nickName) {
        nickName->SelectAllOnFocus = true;
        nickName->OnSubmit.RemoveAllCodeListeners();
        nickName->OnSubmit.AddListener([this](const std::string&) { OnConfirmation(); });
    }
}

void ChangeNickPopupController::OnShown()
{
    // The message may have just changed length, so its container is laid out again at each
    // showing.
    if (text && text->Object().Parent())
        if (auto* container = text->Object().Parent()->GetComponent<Platform::UI::RectTransform>())
            Platform::UI::LayoutRebuilder::RebuildNow(*container);
    if (!nickName) return;
    nickName->SetText(gameController ? gameController->NickName() : std::string(), Platform::UI::Notify::No);
    nickName->Focus();
}

void ChangeNickPopupController::OnConfirmation()
{
    if (!nickName) return;
    // A copy: hiding the popup ends the edit, whose listeners may touch the field.
    const std::string typed = nickName->GetText();
    if (IsBlank(typed)) {
        if (errorMessage) errorMessage->Text = "Field is empty";
        return;
    }
    // Hidden before the action runs; hiding afterwards would close a second prompt that the action
    // had opened on this same popup.
    Object().SetActive(false);
    if (gameController) gameController->SetNickName(typed);
    if (OnConfirmationAction) {
        // The action may set a new one (a second prompt); run a copy.
        auto action = OnConfirmationAction;
        action();
    }
}

} // namespace Tandorel
