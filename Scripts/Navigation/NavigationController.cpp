/*
 * Passes one deselect call on to the listed tabs, skipping null entries.
 */
#include "Scripts/Navigation/NavigationController.h"

#include "Scripts/Navigation/NavigationButton.h"

namespace Tandorel {

void NavigationController::Deactivate()
{
    for (NavigationButton* tab : navigationButtons)
        if (tab) tab->Deactivate();
}

} // namespace Tandorel
