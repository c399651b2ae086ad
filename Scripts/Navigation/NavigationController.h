#pragma once

#include "Platform/Scene/Component.h"

#include <vector>

namespace Tandorel {

class NavigationButton;

// The main menu's tab bar: the tabs in the order set in the scene.
class NavigationController : public Platform::ComponentOf<NavigationController> {
public:
    std::vector<NavigationButton*> navigationButtons; // set in the scene

    // Deselects every tab, in order, hiding its screen.
    void Deactivate();
};

} // namespace Tandorel
