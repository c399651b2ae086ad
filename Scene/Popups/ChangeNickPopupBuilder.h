#pragma once

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Button;
}

namespace Tandorel {

class ChangeNickPopupController;
class GameController;

struct ChangeNickPopup {
    ChangeNickPopupController* controller = nullptr; // on the popup's own object
    Platform::UI::Button* cancelButton = nullptr;    // hides the popup; callers may add to it
};

// The nickname popup, hidden, under `parent`: a message, the name field, the error line, and
// OK with a cancel button beside it (shown or hidden by whoever opens the popup). Linked as
// the game controller's changeNickPopupController.
ChangeNickPopup BuildChangeNickPopup(Platform::SceneObject& parent, GameController& controller);

} // namespace Tandorel
