#pragma once

#include "Platform/Input/BackKeyHandler.h"
#include "Platform/Scene/Component.h"

namespace Platform::UI {

class Button;

// While its object is shown, the back key presses `button` (a popup's close or cancel button,
// a screen's way back), as a click would, when the button is shown and interactable;
// otherwise the key goes on to the handler below.
class BackKeyButton final : public ComponentOf<BackKeyButton>, public Input::BackKeyHandler {
public:
    Button* button = nullptr;

    bool OnBackKey() override;
};

// While its object is shown, the back key reaches nothing below it (a full screen that covers
// another): the key stops here and nothing happens.
class BackKeyBarrier final : public ComponentOf<BackKeyBarrier>, public Input::BackKeyHandler {
public:
    bool OnBackKey() override { return true; }
};

} // namespace Platform::UI
