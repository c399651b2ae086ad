/*
 * Turns the back key into a button click and reports whether it did so.
 */
#include "Platform/UI/BackKeyButton.h"

#include "Platform/UI/Button.h"

namespace Platform::UI {

bool BackKeyButton::OnBackKey()
{
    if (!button || !button->Object().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->Click();
    return true;
}

} // namespace Platform::UI
