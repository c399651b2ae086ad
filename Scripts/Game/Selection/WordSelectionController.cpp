#include "Scripts/Game/Selection/WordSelectionController.h"

#include "Platform/Input/PointerRouter.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LineRenderer.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameController.h"

#include <cmath>
#include <cstdlib>

namespace Tandorel {

namespace {

// Every point of the line lies at this depth.
constexpr float LineDepth = -90;
// In world units: a closing line shorter than this is hidden; a rejected one slides back
// into its first cell at this speed.
constexpr float HiddenBelow = 0.2f;
constexpr float SlideBackPerSecond = 6;
constexpr float NoDirectionBelow = 1e-5f;

// The centre of the cell's rectangle on the screen. The line's points are canvas units, as the
// line renderer draws them; its lengths and speeds are judged in world units.
Platform::Vec3 WorldPointOf(const CellController& cell)
{
    Platform::Vec2 centre;
    if (auto* rect = cell.Object().GetComponent<Platform::UI::RectTransform>()) centre = rect->WorldRect().Center();
    return {centre.x, centre.y, LineDepth};
}

// The length of a span of canvas units, in world units.
float Length(Platform::Vec3 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) / WordSelectionController::ReferenceUnitsPerWorldUnit;
}

} // namespace

void WordSelectionController::Initialize(BoardController& board)
{
    boardController = &board;
    if (activeWord) activeWord->Text = "";
    dragActive = false;
    minimizeLine = false;
    minimizePositive = false;
    staySelectedOnPointerUp = false;
    startOfSelection = nullptr;
    endOfSelection = nullptr;
}

bool WordSelectionController::StartDragSelection(CellController& cell)
{
    if (dragActive && staySelectedOnPointerUp) {
        // A drag begun while a tap waits for its second tap submits the tap's selection.
        EndSelection();
        return false;
    }
    BeginSelection(cell, StartedBy::Drag);
    return true;
}

bool WordSelectionController::StartPointSelection(CellController& cell)
{
    if (!dragActive) {
        BeginSelection(cell, StartedBy::FirstTap);
        return true;
    }
    // The second tap submits; the release of a drag's own press changes nothing.
    if (staySelectedOnPointerUp) EndSelection();
    return false;
}

void WordSelectionController::BeginSelection(CellController& cell, StartedBy startedBy)
{
    if (lineRenderer) {
        const auto point = WorldPointOf(cell);
        lineRenderer->SetPosition(0, point);
        lineRenderer->SetPosition(1, point);
        lineRenderer->Enabled = startedBy == StartedBy::Drag;
    }
    startOfSelection = endOfSelection = &cell;
    dragActive = true;
    minimizeLine = false;
    staySelectedOnPointerUp = startedBy == StartedBy::FirstTap;
}

void WordSelectionController::CellEntry(CellController& cell)
{
    if (!dragActive || !startOfSelection) return;
    CellController* shown = &cell;
    if (!IsValidSelection(*startOfSelection, cell) && endOfSelection && IsValidSelection(*startOfSelection, *endOfSelection))
        shown = endOfSelection;
    if (lineRenderer) lineRenderer->SetPosition(1, WorldPointOf(*shown));
    if (IsValidSelection(*startOfSelection, *shown)) {
        if (activeWord && boardController) activeWord->Text = boardController->GetWord(*startOfSelection, *shown);
        SetActiveColor();
    } else {
        if (activeWord) activeWord->Text = "";
        SetInvalidColor();
    }
    // The entered cell, not the one shown: a release now submits it.
    endOfSelection = &cell;
}

void WordSelectionController::EndSelection()
{
    if (!dragActive) return;
    if (boardController && startOfSelection) {
        // Done when it returns: the grid's highlight is over before the selection is judged.
        auto ended = boardController->EndSelection(*startOfSelection);
    }
    const bool found = gameController && startOfSelection && endOfSelection
        && gameController->SelectWord(*startOfSelection, *endOfSelection);
    if (found) SetValidColor();
    else SetInvalidColor();
    minimizePositive = found;
    dragActive = false;
    minimizeLine = true;
    staySelectedOnPointerUp = false;
}

bool WordSelectionController::IsValidSelection(const CellController& start, const CellController& end)
{
    const int rows = std::abs(start.RowIndex - end.RowIndex);
    const int columns = std::abs(start.ColumnIndex - end.ColumnIndex);
    return rows == 0 || columns == 0 || rows == columns;
}

void WordSelectionController::SetColor(Platform::Color color)
{
    if (!lineRenderer) return;
    lineRenderer->StartColor = color;
    lineRenderer->EndColor = color;
}

void WordSelectionController::SetActiveColor() { SetColor(activeColor); }
void WordSelectionController::SetValidColor() { SetColor(validColor); }
void WordSelectionController::SetInvalidColor() { SetColor(invalidColor); }

void WordSelectionController::OnFrame(float frameSeconds)
{
    // Release poll: a drag ends in the first frame with no finger and no mouse button down,
    // wherever the pointer is. Pointer events come before the frame callbacks, so the drag's
    // own release on its first cell has been seen while the drag was still open.
    const bool touching = Platform::Input::AnyTouchInProgress();
    const bool pressing = Platform::Input::LeftMouseButtonPressed();
    if (!touching && !pressing && dragActive && !staySelectedOnPointerUp) EndSelection();

    if (!minimizeLine || !lineRenderer) return;
    lineRenderer->Enabled = true;
    const Platform::Vec3 start = lineRenderer->GetPosition(0);
    const Platform::Vec3 end = lineRenderer->GetPosition(1);
    const float length = Length(end - start);
    if (length < HiddenBelow) {
        minimizeLine = false;
        lineRenderer->Enabled = false;
        if (activeWord) activeWord->Text = "";
        return;
    }
    if (minimizePositive) {
        // A found word's line is never drawn: shown and hidden again within this step.
        lineRenderer->SetPosition(0, start);
        lineRenderer->Enabled = false;
        return;
    }
    // The unit direction in world units, stepped back in canvas units.
    const Platform::Vec3 along = end - start;
    const float canvasLength = length * ReferenceUnitsPerWorldUnit;
    const Platform::Vec3 direction = length <= NoDirectionBelow
        ? Platform::Vec3 {}
        : Platform::Vec3 {along.x / canvasLength, along.y / canvasLength, along.z / canvasLength};
    lineRenderer->SetPosition(1, end - direction * (frameSeconds * SlideBackPerSecond * ReferenceUnitsPerWorldUnit));
}

} // namespace Tandorel
