// Not built yet: the letter grid's cell comes with the grid.
#include "Scripts/Game/Cell/CellController.h"

namespace Tandorel {

void CellController::SetLetter(const std::string& letter) { character = letter; }
void CellController::SetColorAsDefault() {}
void CellController::SetColorAsFirstLetter() {}
void CellController::SetColorAsHighligted() {}
void CellController::SetColorAsFound() {}
void CellController::SetColorAsTip() {}
void CellController::SetColorAsRemaining() {}
void CellController::ResetColorToOriginal() {}
void CellController::Animate() {}
void CellController::RemapLinks(const Platform::CloneMap&) {}
void CellController::SetColor(Platform::Color, bool, float) {}

} // namespace Tandorel
