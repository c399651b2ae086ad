#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Languages.h"

#include <string>

namespace Platform::UI {
class Image;
class Button;
} // namespace Platform::UI

namespace Tandorel {

class CategoryController;
class GameController;

// One category of the category chooser.
class CategoryButton : public Platform::ComponentOf<CategoryButton> {
public:
    // Set in the scene.
    Platform::UI::Image* enabledImage = nullptr;  // no code reads it
    Platform::UI::Image* disabledImage = nullptr; // drawn while the category has no boards
    Platform::UI::Button* button = nullptr;
    std::string categoryName;                     // a category key of the board index

    // Rebinds the button for this language: enabled categories open the difficulty dialog,
    // disabled ones show their overlay and keep no handler.
    void Init(GameController& controller, CategoryController& categoryController, Languages language,
              Platform::UI::SpritePtr flag);

};

} // namespace Tandorel
