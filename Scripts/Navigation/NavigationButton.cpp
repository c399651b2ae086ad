/*
 * Binds the tab's click at each showing and switches its images and screen, clearing the whole bar
 * before the clicked tab is lit.
 */
#include "Scripts/Navigation/NavigationButton.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/Navigation/NavigationController.h"

namespace Tandorel {

namespace {
void Show(Platform::UI::Image* image, bool shown)
{
    if (image) image->Object().SetActive(shown);
}
} // namespace

void NavigationButton::OnShown()
{
    // Through the virtual slot, so a tab that overrides the click is reached.
    Rebind(button, [this] { OnCLick(); });
}

void NavigationButton::OnCLick()
{
    // The bar is cleared first because its list may include this tab; cleared last, it would hide
    // the image and screen just shown.
    if (navigationController) navigationController->Deactivate();
    Show(passiveImage, false);
    Show(activeImage, true);
    ShowMenuObject();
}

void NavigationButton::ShowMenuObject()
{
    SetShown(menuObject, true);
}

void NavigationButton::Deactivate()
{
    Show(passiveImage, true);
    Show(activeImage, false);
    SetShown(menuObject, false);
}

} // namespace Tandorel
