#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Button;
}

namespace Tandorel {

class ChangeNickPopupController;

// The settings' way into the nickname popup: no message, the cancel button shown, no action
// after a confirmed name; the popup is shown and `previousPopup` hidden.
class OpenNickChangePopup : public Platform::ComponentOf<OpenNickChangePopup> {
public:
    // Set in the scene.
    Platform::UI::Button* button = nullptr;
    ChangeNickPopupController* popup = nullptr;
    Platform::SceneObject* previousPopup = nullptr; // may be empty
    bool showText = false;                          // read by nothing

protected:
    void OnCreated() override;
};

} // namespace Tandorel
