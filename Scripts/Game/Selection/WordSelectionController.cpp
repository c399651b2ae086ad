// Not built yet: the selection gesture comes with the letter grid.
#include "Scripts/Game/Selection/WordSelectionController.h"

namespace Tandorel {

void WordSelectionController::Initialize(BoardController& board) { boardController = &board; }
bool WordSelectionController::StartDragSelection(CellController&) { return false; }
bool WordSelectionController::StartPointSelection(CellController&) { return false; }
void WordSelectionController::CellEntry(CellController&) {}
void WordSelectionController::EndSelection() {}
bool WordSelectionController::IsValidSelection(const CellController&, const CellController&) { return false; }
void WordSelectionController::SetColor(Platform::Color) {}
void WordSelectionController::SetActiveColor() {}
void WordSelectionController::SetValidColor() {}
void WordSelectionController::SetInvalidColor() {}
void WordSelectionController::RemapLinks(const Platform::CloneMap&) {}
void WordSelectionController::OnFrame(float) {}

} // namespace Tandorel
