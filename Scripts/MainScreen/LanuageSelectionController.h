#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Languages.h"

namespace Platform::UI {
class Button;
}

namespace Tandorel {

// One language flag button of the main menu: opens the category chooser of its language.
class LanuageSelectionController : public Platform::ComponentOf<LanuageSelectionController> {
public:
    // Set in the scene.
    Platform::UI::Button* button = nullptr; // its image's picture is the language's flag
    Languages language = Languages::English;

    // Finds the scene's category chooser (hidden ones included) and shows it for this language.
    void OnClick();

protected:
    void OnCreated() override;
};

} // namespace Tandorel
