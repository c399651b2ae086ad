#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Button;
class Image;
} // namespace Platform::UI

namespace Tandorel {

class NavigationController;

// One tab of the main menu's tab bar. A click deselects every tab of the bar (hiding their
// screens), selects this one and shows its screen. The click is bound every time the tab is
// shown, after removing the handlers added by code, so showing it again never stacks them.
class NavigationButton : public Platform::ComponentOf<NavigationButton> {
public:
    // Set in the scene.
    NavigationController* navigationController = nullptr;
    Platform::UI::Button* button = nullptr;
    Platform::UI::Image* activeImage = nullptr;  // shown while the tab is selected
    Platform::UI::Image* passiveImage = nullptr; // shown while it is not
    Platform::SceneObject* menuObject = nullptr; // the tab's screen; may be empty

    // The tab click: every tab of the bar deselected, this one selected, its screen shown.
    virtual void OnCLick();
    // Shows the tab's screen, when it has one.
    virtual void ShowMenuObject();
    // Shows the passive image, hides the active one and the tab's screen.
    void Deactivate();

protected:
    void OnShown() override;
};

} // namespace Tandorel
