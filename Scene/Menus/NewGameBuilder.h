#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/UI/Sprite.h"

#include <array>
#include <string>

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Button;
}

namespace Tandorel {

class CategoryButton;
class CategoryController;
class DifficultySelectonController;
class GameController;

// The category keys of the board index, in the order the chooser shows them.
inline constexpr std::array<const char*, 9> CategoryKeys = {"Animals", "Food",    "Nature", "Home",  "Body",
                                                          "Clothes", "Jobs",    "Sports", "Mixed"};

// The soft colour of a category, for its badge and picture.
Platform::Color CategoryColor(const std::string& categoryKey);

// The picture of a category's tile (Content/Icons/<key>.svg, white, tinted by the tile).
Platform::UI::SpritePtr CategoryIcon(const std::string& categoryKey);

// What the new-game builder made.
struct NewGameMenus {
    Platform::SceneObject* categoryPopup = nullptr; // carries the CategoryController
    CategoryController* categoryController = nullptr;
    std::array<CategoryButton*, CategoryKeys.size()> categoryButtons {};
    Platform::UI::Button* categoryClose = nullptr;
    Platform::UI::Button* categoryBackdrop = nullptr;

    Platform::SceneObject* difficultyPopup = nullptr; // carries the DifficultySelectonController
    DifficultySelectonController* difficultyController = nullptr;
    Platform::UI::Button* difficultyClose = nullptr;
    Platform::UI::Button* difficultyBackdrop = nullptr;
};

// Builds the category chooser and the difficulty dialog under `popupParent`, both hidden and
// modal (a dimmed backdrop that traps the pointer, a rounded card). The chooser shows the
// language's flag over a three-by-three grid of category tiles, each with its picture, its
// name and an overlay for a category without boards; the dialog shows the flag over the Easy,
// Medium and Hard buttons. The close button or a tap on the backdrop hides either popup
// without a choice and shows `mainMenu` again. Links both to `controller`.
NewGameMenus BuildNewGameMenus(Platform::SceneObject& popupParent, GameController& controller,
                               Platform::SceneObject* mainMenu);

} // namespace Tandorel
