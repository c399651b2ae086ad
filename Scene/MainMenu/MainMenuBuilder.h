#pragma once

#include "Scripts/Languages.h"

#include <array>
#include <functional>

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Button;
}

namespace Tandorel {

// What the main menu's builder made, for the builders that fill it later (the tab bar's
// buttons, the pages of the carousel, the category chooser opened by a flag).
struct MainMenu {
    Platform::SceneObject* root = nullptr;
    Platform::SceneObject* header = nullptr;
    // Where the pages go; the new-game page with the flags is its first child.
    Platform::SceneObject* pages = nullptr;
    Platform::SceneObject* newGamePage = nullptr;
    // The bar along the bottom where the tabs go.
    Platform::SceneObject* tabBar = nullptr;
    std::array<Platform::UI::Button*, LanguageCount> languageButtons{};
};

// Called with the language of a pressed flag button.
using LanguageChosen = std::function<void(Languages)>;

// Builds the main menu's frame under `parent`: the header, the page area with the new-game
// page and its sixteen flag buttons (four by four, each a rounded card with the flag and the
// language's own name), and the tab bar. Each flag button gets `onChosen` as a listener set in
// the scene.
MainMenu BuildMainMenu(Platform::SceneObject& parent, LanguageChosen onChosen);

} // namespace Tandorel
