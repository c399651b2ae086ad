#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Languages.h"

#include <string>

namespace Platform::UI {
class CanvasGroup;
class Label;
class RectTransform;
} // namespace Platform::UI

namespace Tandorel {

class GameController;

// The found-word banner under the grid. Each found word fades in with its translation and
// description (marked NEW! when never found before), holds, scrolls left while its text does
// not fit the strip (200 units a second, 10 s at most), holds again and fades out; a word found
// meanwhile cuts the earlier banner short and starts from the beginning.
class WordFooterController : public Platform::ComponentOf<WordFooterController> {
public:
    // Set in the scene.
    GameController* gameController = nullptr;
    Platform::UI::Label* label = nullptr;                      // rich text
    Platform::SceneObject* newWordsExplanationContainer = nullptr;
    Platform::SceneObject* labelContainer = nullptr;           // every banner animation is attached to it
    Platform::UI::RectTransform* labelRect = nullptr;          // its lower-left offset scrolls the text
    // The strip the text stands on, faded in and out with the text, so no empty strip is left
    // under the grid once the text has gone; none leaves the strip as the scene drew it.
    Platform::UI::CanvasGroup* strip = nullptr;

    // At every game start or resume: the explanation of the new-word mark shows while the
    // player has started 1 to 4 games before this one; the banner is hidden.
    void Initialize();
    void SetWord(const std::string& word, Languages language);
    // Ends the scrolling of sequence `sequence`: stops `movement` and, when `sequence` is
    // still the latest word's, starts the hold and fade-out, whose id it returns; otherwise
    // returns `sequence` and does nothing.
    int OnTweenMovementFinished(int sequence, Platform::TweenHandle movement);

    // The latest word's sequence (for tests and inspection).
    int CurrentTween() const { return currentTween; }

private:
    void SetOpacity(float opacity);
    Platform::TweenHandle StartMovement(int sequence);

    int currentTween = 0;
    int lastSequence = 0;
};

} // namespace Tandorel
