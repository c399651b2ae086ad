#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class NavigationButton;
class NavigationController;
struct MainMenu;

// One tab of the bar: its object's name, its caption, its picture (a white SVG of Content/,
// tinted by the tab) and the screen it shows (none: the tab only switches its pictures).
struct TabSpec {
    std::string name;
    std::string caption;
    std::string icon;
    Platform::SceneObject* screen = nullptr;
    // Adds the tab's component to its object, for a tab that is more than a NavigationButton;
    // a plain NavigationButton when empty. The bar sets its common fields either way.
    std::function<NavigationButton&(Platform::SceneObject& tab)> makeButton;
};

struct TabBar {
    NavigationController* controller = nullptr;
    std::vector<NavigationButton*> tabs;
};

// Fills the main menu's tab bar with one tab per spec, side by side across its width. The first
// tab starts selected with its screen shown; every other tab starts passive with its screen
// hidden, and on every other screen the back key presses the first tab.
TabBar BuildTabBar(MainMenu& menu, const std::vector<TabSpec>& tabs);

} // namespace Tandorel
