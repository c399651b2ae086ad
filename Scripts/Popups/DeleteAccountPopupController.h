#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Button;
}

namespace Tandorel {

class GameController;

// The account-deletion confirmation: its confirm button deletes the account and shows the
// popup that says so. The confirmation itself is hidden by the scene's own buttons.
class DeleteAccountPopupController : public Platform::ComponentOf<DeleteAccountPopupController> {
public:
    // Set in the scene.
    Platform::UI::Button* confirmationButton = nullptr;
    Platform::SceneObject* deleteAccountCompletedPopup = nullptr;
    GameController* gameController = nullptr;

protected:
    void OnCreated() override;
};

} // namespace Tandorel
