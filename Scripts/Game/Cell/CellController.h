#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Game/Cell/CellSetup.h"

#include <string>

namespace Platform::UI {
class Label;
class Image;
class Animator;
} // namespace Platform::UI
namespace Platform::Input {
class EventTrigger;
}

namespace Tandorel {

// One letter cell of a board view: its letter, row and column, the found flag, and the colour
// states of play shown by its background. The grid binds its pointer events; the cell binds
// nothing itself. The end-of-game panel uses cells of the same kind for the closing word.
class CellController : public Platform::ComponentOf<CellController> {
public:
    // Set in the scene.
    Platform::UI::Label* label = nullptr;
    Platform::UI::Image* background = nullptr;
    Platform::UI::Animator* animator = nullptr; // with the trigger "BoardCell_LetterScaleUp"
    Platform::Input::EventTrigger* eventTrigger = nullptr;

    bool IsFound = false;
    int ColumnIndex = 0;
    int RowIndex = 0;
    Tandorel::CellSetup CellSetup {};

    Platform::Input::EventTrigger& EventTrigger() const { return *eventTrigger; }
    const std::string& Letter() const { return character; }
    // Stores the letter and shows it (a letter of several code units whole).
    void SetLetter(const std::string& letter);
    // What the cell's label shows for a letter: the letter itself, except that a letter that
    // begins with a vowel sign gets a silent base before it, so the sign is not drawn on a
    // dotted circle.
    static std::string DisplayedLetter(const std::string& letter);

    void SetColorAsDefault();
    void SetColorAsFirstLetter();
    void SetColorAsHighligted();
    void SetColorAsFound();
    void SetColorAsTip();
    void SetColorAsRemaining();
    void ResetColorToOriginal();
    // The scale-up animation: the animator on, its trigger set, and off again 3 s later.
    void Animate();

    // The resting colour, for tests and inspection.
    Platform::Color OriginalColor() const { return originalColor; }

private:
    void SetColor(Platform::Color color, bool tween, float tweenDuration);

    Platform::Color originalColor = Platform::Color::Transparent;
    Platform::TweenHandle activeLean;
    std::string character;
};

} // namespace Tandorel
