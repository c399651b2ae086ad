#pragma once

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class GameController;
class WordFooterController;
class WordInfoController;

// The word popup under `popups`, hidden until a word is asked for: the word, its translation,
// its description, a report button and two close buttons.
WordInfoController& BuildWordInfoPopup(Platform::SceneObject& popups, GameController& controller);

// The found-word banner in `place` (a strip under the grid): the explanation of the new-word
// mark and the masked line the banner fades and scrolls, linked as the controller's banner.
WordFooterController& BuildFoundWordBanner(Platform::SceneObject& place, GameController& controller);

} // namespace Tandorel
