// Not built yet: the board view comes with the letter grid.
#include "Scripts/Game/Board/BoardController.h"

namespace Tandorel {

void BoardController::Initialize(const std::vector<std::vector<std::string>>&, Game&) {}
void BoardController::SetAsFound(CellController&, CellController&, Game&) {}
void BoardController::SetAsTip(int, int) {}
std::string BoardController::HighlightRemainigCells() { return {}; }
Platform::Task BoardController::EndSelection(CellController&) { co_return; }
std::string BoardController::GetWord(CellController&, CellController&) { return {}; }
Platform::Task BoardController::ForEachCell(CellController&, CellController&, const std::function<Platform::Task(int, int)>&) { co_return; }
void BoardController::StartSelection(int, int) {}
void BoardController::EndSelection(int, int) {}
CellController* BoardController::CellAt(int, int) const { return nullptr; }
void BoardController::RemapLinks(const Platform::CloneMap&) {}

} // namespace Tandorel
