#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Languages.h"

#include <vector>

namespace Platform::UI {
class Image;
}

namespace Tandorel {

class CategoryButton;
class GameController;

// The category chooser: one for every language; each opening re-reads which categories have
// boards in the chosen language.
class CategoryController : public Platform::ComponentOf<CategoryController> {
public:
    // Set in the scene.
    std::vector<CategoryButton*> buttons;
    GameController* gameController = nullptr;
    Platform::UI::Image* flag = nullptr; // shows the chosen language's flag

    void Show(Languages language, Platform::UI::SpritePtr flagPicture);

};

} // namespace Tandorel
