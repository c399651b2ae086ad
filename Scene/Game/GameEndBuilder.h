#pragma once

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class GameController;
class GameEndController;
class WordInfoController;

// The end-of-game panel under `popups` (hidden until a game ends): the closing word's cells,
// the new-words line, the three score rows and the continue, again and translation buttons,
// linked to `controller` and the word popup.
GameEndController& BuildGameEndPanel(Platform::SceneObject& popups, GameController& controller,
                                     WordInfoController& wordInfo);

// The fireworks over the whole canvas, made under `popups` (over what is built there before
// them), hidden until the closing word shows; linked as the controller's fireworks.
Platform::SceneObject& BuildFireworks(Platform::SceneObject& popups, GameController& controller);

} // namespace Tandorel
