/*
 * Steps a carousel by hiding the current page, moving currentPage and showing the new one, then
 * refreshing arrows and label. Arrow clicks and outside callers go through the same GoBack and
 * GoForward, which keep the page number within the list.
 */
#include "Scripts/MainScreen/Paging.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/ButtonBinding.h"

#include <string>

namespace Tandorel {

namespace {
void Show(Platform::SceneObject* object, bool shown) { SetShown(object, shown); }
void Show(Platform::UI::Button* button, bool shown)
{
    if (button) button->Object().SetActive(shown);
}
} // namespace

void Paging::OnShown()
{
    Rebind(leftButton, [this] { GoBack(); });
    Rebind(rightButton, [this] { GoForward(); });
}

Platform::SceneObject* Paging::Panel(int page) const
{
    if (page < 1 || page > static_cast<int>(panels.size())) return nullptr;
    return panels[static_cast<size_t>(page - 1)];
}

void Paging::GoBack()
{
    if (currentPage <= 1) return;
    // The old page must be hidden before currentPage changes, because Panel looks it up by that
    // number. Going from page 2 to 1 hides the left arrow and shows the right.
    Show(Panel(currentPage), false);
    currentPage -= 1;
    if (currentPage == 1) Show(leftButton, false);
    Show(rightButton, true);
    Show(Panel(currentPage), true);
    SetText();
}

void Paging::GoForward()
{
    // With no panels this compares 1 with 0 and returns, so the page number stays at 1.
    if (currentPage >= static_cast<int>(panels.size())) return;
    Show(Panel(currentPage), false);
    currentPage += 1;
    if (currentPage == static_cast<int>(panels.size())) Show(rightButton, false);
    Show(leftButton, true);
    Show(Panel(currentPage), true);
    SetText();
}

void Paging::SetText()
{
    if (text) text->Text = std::to_string(currentPage) + " of " + std::to_string(panels.size());
}

} // namespace Tandorel
