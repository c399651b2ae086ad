#include "Scripts/Popups/OpenNickChangePopup.h"

#include "Scripts/ButtonBinding.h"
#include "Scripts/Popups/ChangeNickPopupController.h"

namespace Tandorel {

void OpenNickChangePopup::OnCreated()
{
    Rebind(button, [this] {
        if (popup) {
            popup->SetText("");
            popup->SetCancelButtonActive(true);
            popup->OnConfirmationAction = nullptr;
            popup->Object().SetActive(true);
        }
        SetShown(previousPopup, false);
    });
}

} // namespace Tandorel
