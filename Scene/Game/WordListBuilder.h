#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"
#include "Scene/Theme.h"

#include <memory>

namespace Platform::UI {
class ScrollRect;
}
#include <vector>

namespace Tandorel {

class GameController;
class WordInfoController;
class WordsController;

// The word list's colours: slate for a word to find, the accent for a word new to the player,
// a soft grey (struck through) for a found word or separator.
namespace WordListColors {
inline constexpr Platform::Color Active = Theme::Ink;
inline constexpr Platform::Color New = Theme::Accent;
inline constexpr Platform::Color Found = Theme::Rgb(0xA7ADB8);
} // namespace WordListColors

// Keeps detached objects (templates a component copies) alive as long as its own object.
class DetachedTemplates : public Platform::ComponentOf<DetachedTemplates> {
public:
    const Platform::SceneObject& Keep(std::unique_ptr<Platform::SceneObject> object);

private:
    std::vector<std::shared_ptr<const Platform::SceneObject>> kept;
};

// Scales its object down (around its pivot) when its laid-out content is taller than the
// parent's rectangle, so a long word list stays inside its area, but never below MinimumScale:
// a list longer than that scrolls, and goes back to its top whenever it is laid out anew.
// Measured again whenever the object's children change.
class FitHeightToParent : public Platform::ComponentOf<FitHeightToParent> {
public:
    float MinimumScale = 0.75f;
    Platform::UI::ScrollRect* scrollRect = nullptr;

protected:
    void OnFrame(float frameSeconds) override;

private:
    int lastChildCount = -1;
    Platform::WeakRef<const Platform::SceneObject> lastFirstChild;
    Platform::WeakRef<const Platform::SceneObject> lastLastChild;
};

// What the word list builder made.
struct WordList {
    Platform::SceneObject* root = nullptr; // the list's object; its lines are its children
    WordsController* controller = nullptr;
    const Platform::SceneObject* itemTemplate = nullptr;
    const Platform::SceneObject* lineTemplate = nullptr;
};

// Builds the word list in `area` (the band under the grid): the list's object filling it with
// its WordsController and lines stacked from the top, the item template (a label on a button,
// with a WordController and the three colours) and the line template (items side by side,
// centred). Links the list to `controller` and to `wordInfo`, the word popup, when given.
WordList BuildWordList(Platform::SceneObject& area, GameController& controller, WordInfoController* wordInfo = nullptr);

} // namespace Tandorel
