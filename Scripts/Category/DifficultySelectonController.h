#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Languages.h"

#include <string>

namespace Platform::UI {
class Image;
class Button;
} // namespace Platform::UI

namespace Tandorel {

class GameController;

// The difficulty dialog: a difficulty without boards cannot be pressed; a pressed one starts
// the game of the remembered language and category.
class DifficultySelectonController : public Platform::ComponentOf<DifficultySelectonController> {
public:
    // Set in the scene.
    Platform::UI::Image* image = nullptr; // shows the chosen language's flag
    Platform::UI::Button* buttonEasy = nullptr;
    Platform::UI::Button* buttonMedium = nullptr;
    Platform::UI::Button* buttonHard = nullptr;
    GameController* gameController = nullptr;

    Languages language = Languages::English;
    std::string category;

    void Show(Languages language, const std::string& category, Platform::UI::SpritePtr flag);
    void SelectDfifficulty(Difficulties difficulty);

private:
    bool bound = false;
};

} // namespace Tandorel
