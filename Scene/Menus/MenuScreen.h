#pragma once

#include <string>

namespace Platform {
class SceneObject;
}

namespace Tandorel {

// The frame of a screen of the main menu's tabs: a heading with the screen's title and a line
// under it, and the body where the screen's content goes.
struct MenuScreen {
    Platform::SceneObject* root = nullptr; // shown and hidden by its tab
    Platform::SceneObject* body = nullptr; // the area below the heading
};

inline constexpr float MenuScreenHeaderHeight = 290;

// Builds a hidden screen named `name` under `screens`.
MenuScreen BuildMenuScreen(Platform::SceneObject& screens, const std::string& name, const std::string& title,
                           const std::string& subtitle);

} // namespace Tandorel
