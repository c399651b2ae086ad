#pragma once

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class DeleteAccountPopupController;
class GameController;
class OpenNickChangePopup;
class SettingsController;
struct MenuScreen;

struct SettingsScreen {
    SettingsController* controller = nullptr;
    // The change-nickname button's opener; its popup is linked once the popup is built.
    OpenNickChangePopup* nickOpener = nullptr;
    Platform::SceneObject* deleteConfirmation = nullptr;
    DeleteAccountPopupController* deleteAccount = nullptr;
    Platform::SceneObject* deleteCompleted = nullptr;
};

// Fills the settings screen's body: the nickname with its change button, account deletion
// (asked for again in a popup under `popups`, then confirmed by a popup that stays: the
// account is gone, and the next start is a new player's first), and the version row, whose
// fifth press shows the device's identifiers.
SettingsScreen BuildSettingsScreen(const MenuScreen& screen, Platform::SceneObject& popups, GameController& controller);

} // namespace Tandorel
