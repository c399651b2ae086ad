#pragma once

#include "Platform/Containers/Grid.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Cancellation.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Time/DateTime.h"
#include "Platform/UI/Sprite.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Game.h"
#include "Scripts/Game/Cell/CellSetup.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::UI {
class Image;
}

namespace Tandorel {

class CellController;
class WordSelectionController;

// One board view of the game screen (one per difficulty): binds a board file's letters to its
// cell views, turns their pointer events into the selection gesture, colours the selection's
// rays, found words, tips and, at the end, the cells of the closing word.
class BoardController : public Platform::ComponentOf<BoardController> {
public:
    // Set in the scene.
    WordSelectionController* wordSelectionController = nullptr;
    Difficulties difficulty = Difficulties::Easy; // fixes the grid size of this view
    Tandorel::CellSetup cellSetup {};
    Platform::UI::SpritePtr background;
    Platform::UI::Image* backgroundContainer = nullptr;

    // Binds the letters (board[row][column]) and the game's found-cell flags to the cell views.
    void Initialize(const std::vector<std::vector<std::string>>& board, Game& game);
    // Flags the cells of a found word at once and sweeps them to the found colour, 47.5 ms a cell.
    void SetAsFound(CellController& startingCell, CellController& endingCell, Game& game);
    void SetAsTip(int startingRowIndex, int startingColumnIndex);
    // The letters of every cell of no found word, row by row; starts colouring them 70 ms apart.
    std::string HighlightRemainigCells();
    // Ends the selection highlight started at `cellController`; done when it returns.
    Platform::Task EndSelection(CellController& cellController);
    // The letters along a straight line, first to last.
    std::string GetWord(CellController& startingCell, CellController& endingCell);
    // Walks the n + 1 cells from the first along the line's steps, waiting for each action.
    Platform::Task ForEachCell(CellController& startingCell, CellController& endingCell,
                               const std::function<Platform::Task(int row, int column)>& action);
    // A tap on the cell at (row, column), and the closing tap there.
    void StartSelection(int rowIndex, int cellIndex);
    void EndSelection(int rowIndex, int cellIndex);

    // The cell view bound at (row, column), or null.
    CellController* CellAt(int row, int column) const;
    // The cells coloured by the current ray highlight, in the order they were coloured (tests).
    const std::vector<CellController*>& HighlitedCells() const { return highlitedCells; }

private:
    Platform::Task StartSelection(CellController& cellController, std::function<bool(CellController&)> selectionAction);
    // Runs StartSelection on its own with `start` (a tap or a drag of the word selection) as its
    // selection action.
    void SpawnSelection(CellController& cell, bool (WordSelectionController::*start)(CellController&));
    void HighlightCell(int rowIdex, int columnIndex);
    Platform::Task HighlightRemainingCells(std::vector<CellController*> remainingCells);
    void ResetColorToOriginal(int rowIdex, int columnIndex);

    Platform::CancellationTokenSource cancellationTokenSource;
    Platform::CancellationToken highlightCancelationToken;
    std::optional<Platform::Grid<CellController*>> cells;
    std::optional<std::vector<CellController*>> cellsControllers;
    std::vector<CellController*> highlitedCells;
    Platform::DateTime lastWordSelection = Platform::DateTime::MinValue(); // local clock
    int boardGeneration = 0; // grows at every Initialize
};

} // namespace Tandorel
