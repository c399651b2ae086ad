#pragma once

#include "Platform/Scene/Component.h"

#include <functional>
#include <string>

namespace Platform::UI {
class Button;
class Label;
class TextInput;
} // namespace Platform::UI

namespace Tandorel {

class GameController;

// The nickname popup (on the popup's own object). Every showing fills the field with the
// current nickname, all of it selected, so typing replaces it. Confirming (the button, or
// Enter in the field) a blank name shows "Field is empty" and keeps the popup; any other name
// is stored exactly as typed, the popup hides and the confirmation action runs.
class ChangeNickPopupController : public Platform::ComponentOf<ChangeNickPopupController> {
public:
    // Set in the scene.
    Platform::UI::Label* text = nullptr;         // the message
    Platform::UI::Label* errorMessage = nullptr; // written only by a refused confirmation
    Platform::UI::TextInput* nickName = nullptr;
    Platform::UI::Button* confírmButton = nullptr;
    Platform::SceneObject* cancelButton = nullptr;
    GameController* gameController = nullptr;

    // Run after a confirmed nickname; stays set until an opener sets it again.
    std::function<void()> OnConfirmationAction;

    void SetText(const std::string& message);
    void SetCancelButtonActive(bool active);

    // The two ways in. After a game: the message, no cancel button, and the chain goes on
    // through `onConfirmed`. From the settings: no message, with a cancel button, no action.
    void Open(const std::string& message, bool cancelButtonActive, std::function<void()> onConfirmed);
    void OpenFromSettings() { Open("", true, {}); }

    void OnConfirmation();

protected:
    void OnCreated() override;
    void OnShown() override;
};

} // namespace Tandorel
