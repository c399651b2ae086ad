/*
 * Wires the confirm button so that a click asks the game to delete the account and then shows the
 * completion popup.
 */
#include "Scripts/Popups/DeleteAccountPopupController.h"

#include "Scripts/ButtonBinding.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void DeleteAccountPopupController::OnCreated()
{
    Rebind(confirmationButton, [this] {
        if (gameController) gameController->DeleteAccount();
        SetShown(deleteAccountCompletedPopup, true);
    });
}

} // namespace Tandorel
