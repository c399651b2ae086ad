#pragma once

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Label;
class Button;
} // namespace Platform::UI

namespace Tandorel {

class GameController;

// What the game screen's builder made: the places the grid, the word list and the banner go,
// and the popups shown over a game.
struct GameScreen {
    Platform::SceneObject* root = nullptr;
    Platform::SceneObject* topBar = nullptr;
    Platform::SceneObject* boardArea = nullptr;    // the three board views go here
    Platform::SceneObject* wordListArea = nullptr; // the word list goes here
    Platform::SceneObject* banner = nullptr;       // the found-word banner
    Platform::UI::Label* activeWord = nullptr;     // the letters of the open selection
    Platform::SceneObject* onboarding = nullptr;
    Platform::SceneObject* adFailPopup = nullptr;
    Platform::SceneObject* returnToMenuPopup = nullptr;
};

// Builds the game screen under `screenParent` (drawn under the main menu) and its popups under
// `popupParent` (drawn over everything), and links them to `controller`: the clock, the tip
// button, the back button with its quit confirmation, the onboarding popup, the banner's place.
GameScreen BuildGameScreen(Platform::SceneObject& screenParent, Platform::SceneObject& popupParent,
                           GameController& controller);

} // namespace Tandorel
