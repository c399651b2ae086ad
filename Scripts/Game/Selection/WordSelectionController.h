#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Label;
class LineRenderer;
} // namespace Platform::UI

namespace Tandorel {

class BoardController;
class CellController;
class GameController;

// Turns the pointer on the letter grid into one straight selection, by a drag or by two taps,
// draws it as a line with the letters above the grid, and hands it to the game on release.
class WordSelectionController : public Platform::ComponentOf<WordSelectionController> {
public:
    // The line's points are canvas units (as the line renderer draws them); its lengths and
    // speeds are judged in world units, one world unit being this many canvas units.
    static constexpr float ReferenceUnitsPerWorldUnit = 100.0f;

    // Set in the scene.
    Platform::UI::LineRenderer* lineRenderer = nullptr;
    GameController* gameController = nullptr;
    Platform::UI::Label* activeWord = nullptr;
    Platform::SceneObject* errorPopupController = nullptr; // no operation uses it
    Platform::Color activeColor;  // the open selection is a straight line
    Platform::Color validColor;   // the submitted selection found a word
    Platform::Color invalidColor; // off the line, or rejected

    // At every game start or resume, right after the grid is laid out.
    void Initialize(BoardController& boardController);
    bool StartDragSelection(CellController& cell);
    bool StartPointSelection(CellController& cell);
    void CellEntry(CellController& cell);
    void EndSelection();
    static bool IsValidSelection(const CellController& start, const CellController& end);
    void SetColor(Platform::Color color);
    void SetActiveColor();
    void SetValidColor();
    void SetInvalidColor();

protected:
    void OnFrame(float frameSeconds) override;

private:
    enum class StartedBy { Drag, FirstTap };
    // Opens a selection on `cell`: the line starts as a point there, drawn for a drag and hidden
    // for a first tap, whose selection then stays open until the second tap.
    void BeginSelection(CellController& cell, StartedBy startedBy);

    BoardController* boardController = nullptr;
    bool dragActive = false;
    bool minimizeLine = false;
    bool minimizePositive = false;
    bool staySelectedOnPointerUp = false;
    CellController* startOfSelection = nullptr;
    CellController* endOfSelection = nullptr;
};

} // namespace Tandorel
