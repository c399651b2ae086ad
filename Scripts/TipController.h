#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Button;
}

namespace Tandorel {

class GameController;

// The tip button: pauses the clock, asks for a rewarded advertisement, and when the reward is
// earned resumes the clock and marks the first letter of a word not yet found. When no
// advertisement can be shown the clock resumes and the ad-failure popup shows; when the player
// closes it before the reward, the clock resumes and nothing else happens. All of this only
// while a game is in progress: a press or an answer during the end of a game, or after the game
// was left, changes nothing.
class TipController : public Platform::ComponentOf<TipController> {
public:
    // Set in the scene.
    GameController* gameController = nullptr;
    Platform::UI::Button* button = nullptr;
    Platform::SceneObject* adFailPopup = nullptr;

    // At every game start or resume: the button keeps exactly one handler added by code.
    void Initialize();
    void OnClick();
    void OnAdFinished();
    void OnAdFailed();
    void OnAdClosedEarly();

};

} // namespace Tandorel
