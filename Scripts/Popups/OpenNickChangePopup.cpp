/*
 * Wires a button that opens the nickname popup first and then hides the popup it came from.
 */
#include "Scripts/Popups/OpenNickChangePopup.h"

#include "Scripts/ButtonBinding.h"
#include "Scripts/Popups/ChangeNickPopupController.h"

namespace Tandorel {

void OpenNickChangePopup::OnCreated()
{
    Rebind(button, [this] {
        if (popup) popup->OpenFromSettings();
        SetShown(previousPopup, false);
    });
}

} // namespace Tandorel
