/*
 * Runs one board view. Initialize ties letters to cell views and hooks up their pointer events;
 * those events go through SpawnSelection to the word selection controller, which decides whether a
 * selection starts. If it does, rays of highlight spread from the cell ring by ring until
 * EndSelection cancels them and restores the colours. The colouring of found words and of the
 * closing word runs on after the call that began it, so it looks up cells again or compares
 * boardGeneration before touching a view. Cell lookups by position go through CellAt, which yields
 * null until Initialize has run.
 */
#include "Scripts/Game/Board/BoardController.h"

#include "Platform/Input/EventTrigger.h"
#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Image.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/Game/Board/Direction.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/Selection/WordSelectionController.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace Tandorel {

namespace {

// A new ray highlight may start only this long after the last selection ended.
constexpr Platform::TimeSpan SelectionHoldOff = Platform::TimeSpan::FromMilliseconds(300);
// The pause after each ring of the highlight; the 7 rings of an Easy board take about 70 ms.
constexpr int RingWaitMilliseconds = 10;
constexpr int ClosingWordWaitMilliseconds = 70;

int Sign(int value) { return (value > 0) - (value < 0); }

// Parents above `top` are not asked, so a hidden outer screen does not matter. `top` itself must
// be switched on.
bool IsSwitchedOnUpTo(const Platform::SceneObject& object, const Platform::SceneObject& top)
{
    for (const Platform::SceneObject* o = &object; o; o = o->Parent()) {
        if (!o->ActiveSelf()) return false;
        if (o == &top) return true;
    }
    return true;
}

} // namespace

// Can be called again for each new game. The grid and the list of cell views are made on the first
// call and reused afterwards, so `difficulty` has to be set before that call and stay the same.
void BoardController::Initialize(const std::vector<std::vector<std::string>>& board, Game& game)
{
    const int rows = BoardHelper::GetRowsCount(difficulty);
    const int columns = BoardHelper::GetColumnsCount(difficulty);
    // The closing word of the previous game may still be colouring; it must not reach the
    // cells of this one.
    ++boardGeneration;
    if (!cells) cells.emplace(rows, columns, nullptr);
    if (!cellsControllers) {
        // The active cell views, in scene order. Active means switched on themselves and every
        // parent up to this view, so a view bound while an outer screen is still hidden finds
        // its cells all the same.
        cellsControllers.emplace();
        for (CellController* cell : Object().GetComponentsInChildren<CellController>(true))
            if (IsSwitchedOnUpTo(cell->Object(), Object())) cellsControllers->push_back(cell);
    }
    if (backgroundContainer) backgroundContainer->Sprite = background;

    const auto& views = *cellsControllers;
    // Number of letters in the rows already handled. The views form one flat list, so with rows of
    // 8 letters the cell (2,3) takes view 16 + 3 = 19.
    size_t offset = 0;
    size_t letters = 0;
    size_t leftOut = 0;
    std::pair<int, int> firstLeftOut;
    for (size_t i = 0; i < board.size(); ++i) {
        const auto& row = board[i];
        for (size_t j = 0; j < row.size(); ++j) {
            const int r = static_cast<int>(i);
            const int c = static_cast<int>(j);
            if (offset + j >= views.size() || !cells->Contains(r, c)) {
                // The game checks a board against its grid before it is shown; a view with too
                // few cells is a fault of the scene. The letters that have no cell stay unbound.
                if (leftOut++ == 0) firstLeftOut = {r, c};
                continue;
            }
            CellController* cell = views[offset + j];
            cell->CellSetup = cellSetup;
            cell->ColumnIndex = c;
            cell->RowIndex = r;
            cell->SetLetter(row[j]);
            if (game.BoardCompleted.Contains(r, c) && game.BoardCompleted(r, c)) {
                cell->SetColorAsFound();
                cell->IsFound = true;
            } else {
                cell->SetColorAsDefault();
                cell->IsFound = false;
            }
            (*cells)(r, c) = cell;

            // A cell without a trigger still shows its letter but takes no pointer input.
            if (!cell->eventTrigger) continue;
            auto& trigger = cell->EventTrigger();
            // The views are reused from game to game; handlers left from the previous call would
            // fire as well, and one tap would start several selections.
            trigger.Triggers.clear();
            // Held weakly, so an event that arrives after this board is gone does nothing.
            Platform::WeakRef<BoardController> self(this);
            trigger.Add(Platform::Input::PointerEventKind::PointerUp, [self, cell](Platform::Input::PointerEventData&) {
                if (auto* board = self.Get()) board->SpawnSelection(*cell, &WordSelectionController::StartPointSelection);
            });
            trigger.Add(Platform::Input::PointerEventKind::BeginDrag, [self, cell](Platform::Input::PointerEventData&) {
                if (auto* board = self.Get()) board->SpawnSelection(*cell, &WordSelectionController::StartDragSelection);
            });
            trigger.Add(Platform::Input::PointerEventKind::PointerEnter, [self, cell](Platform::Input::PointerEventData&) {
                if (auto* board = self.Get())
                    if (board->wordSelectionController) board->wordSelectionController->CellEntry(*cell);
            });
        }
        // Counts left-out letters too, so the following rows keep their places in the flat list.
        offset += row.size();
        letters += row.size();
    }
    if (leftOut > 0)
        Platform::Log::Error("Board view " + Platform::Json::EnumName(difficulty) + " shows " + std::to_string(letters - leftOut)
                             + " of " + std::to_string(letters) + " letters: it has " + std::to_string(views.size())
                             + " cell views on a grid of " + std::to_string(rows) + " by " + std::to_string(columns)
                             + "; the first letter left out is at row " + std::to_string(firstLeftOut.first) + ", column "
                             + std::to_string(firstLeftOut.second));
}

// Starts the ray highlight if the selection action agrees. The action runs before the hold-off is
// tested, so the hold-off suppresses only the highlight, not the action: with the last selection
// ended at 1000 ms, a start at 1200 ms still calls it but colours nothing. The function is taken
// by value so that the coroutine owns it across its waits.
Platform::Task BoardController::StartSelection(CellController& cellController,
                                               std::function<bool(CellController&)> selectionAction)
{
    if (!selectionAction(cellController)) co_return;
    // Also when the clock was set back since the last selection ended.
    if (Platform::Clock::Current().Now() - lastWordSelection < SelectionHoldOff) co_return;

    cellController.SetColorAsFirstLetter();
    // EndSelection has cancelled the previous source; with its token the new highlight would stop
    // before its first ring.
    cancellationTokenSource = Platform::CancellationTokenSource();
    highlightCancelationToken = cancellationTokenSource.Token();

    const int row = cellController.RowIndex;
    const int column = cellController.ColumnIndex;
    // No grid has more columns than rows (8 by 8, 11 by 10, 14 by 12), so rows - 1 rings reach the
    // far edge from any cell.
    const int rings = BoardHelper::GetRowsCount(difficulty);
    for (int i = 1; i < rings; ++i) {
        // The board's current token: ending any selection stops every highlight still running.
        if (highlightCancelationToken.IsCancellationRequested()) co_return;
        // Ring i holds the cells i steps away in the eight directions: around (3,3), ring 2 has
        // (1,3), (1,5), (3,5) and so on. Positions off the grid are skipped by HighlightCell.
        for (const auto& step : DirectionSteps) HighlightCell(row + i * step.row, column + i * step.column);
        co_await Platform::Delay(RingWaitMilliseconds);
    }
}

// Records the cell as well as colouring it, because EndSelection restores just the start cell and
// the recorded ones.
void BoardController::HighlightCell(int rowIdex, int columnIndex)
{
    CellController* cell = CellAt(rowIdex, columnIndex);
    if (!cell) return;
    highlitedCells.push_back(cell);
    cell->SetColorAsHighligted();
}

void BoardController::ResetColorToOriginal(int rowIdex, int columnIndex)
{
    if (CellController* cell = CellAt(rowIdex, columnIndex)) cell->ResetColorToOriginal();
}

Platform::Task BoardController::EndSelection(CellController& cellController)
{
    // Cancelled before the colours are restored, so a highlight waiting between rings finds the
    // request when it resumes and adds no more cells.
    cancellationTokenSource.Cancel();
    cellController.ResetColorToOriginal();
    // Starts the hold-off that StartSelection measures.
    lastWordSelection = Platform::Clock::Current().Now();
    auto coloured = std::move(highlitedCells);
    highlitedCells.clear();
    for (CellController* cell : coloured) cell->ResetColorToOriginal();
    co_return;
}

// The two cells must share a row, a column or a diagonal. On any other pair the walk misses the
// end cell: (0,0) to (1,3) steps by (1,1) and finishes at (3,3).
Platform::Task BoardController::ForEachCell(CellController& startingCell, CellController& endingCell,
                                            const std::function<Platform::Task(int row, int column)>& action)
{
    // Taken before the first wait: the caller's cells and action need not outlive the walk.
    const auto act = action;
    const int startRow = startingCell.RowIndex;
    const int startColumn = startingCell.ColumnIndex;
    const int rowDistance = endingCell.RowIndex - startRow;
    const int columnDistance = endingCell.ColumnIndex - startColumn;
    // The longer distance is the number of steps: (2,5) to (5,2) gives n = 3 with step (1,-1),
    // visiting (2,5), (3,4), (4,3) and (5,2). Equal cells give n = 0 and one visit.
    const int n = std::max(std::abs(rowDistance), std::abs(columnDistance));
    const int rowStep = Sign(rowDistance);
    const int columnStep = Sign(columnDistance);
    for (int i = 0; i <= n; ++i) co_await act(startRow + i * rowStep, startColumn + i * columnStep);
}

std::string BoardController::GetWord(CellController& startingCell, CellController& endingCell)
{
    std::string word;
    auto walk = ForEachCell(startingCell, endingCell, [this, &word](int row, int column) {
        if (CellController* cell = CellAt(row, column)) word += cell->Letter();
        return Platform::Task();
    });
    // No step waits, so the walk is over already.
    return word;
}

// Walks the line twice: first to set the flags in views and game, then to schedule the colours.
// Since the flags are set at once, HighlightRemainigCells leaves this word out even while its
// colours are still on their way.
void BoardController::SetAsFound(CellController& startingCell, CellController& endingCell, Game& game)
{
    auto flagging = ForEachCell(startingCell, endingCell, [this, &game](int row, int column) {
        if (CellController* cell = CellAt(row, column)) cell->IsFound = true;
        if (game.BoardCompleted.Contains(row, column)) game.BoardCompleted(row, column) = true;
        return Platform::Task();
    });

    auto& tweens = Tweens();
    int k = 0;
    Platform::WeakRef<BoardController> self(this);
    auto sweep = ForEachCell(startingCell, endingCell, [&](int row, int column) {
        ++k;
        // 47.5 ms a cell, all timed from now; the product 50 k is whole, the rest single precision.
        const float seconds = (50 * k - 2.5f * k) / 1000;
        // Runs after this method has returned, so it copies the position and finds the cell again
        // through CellAt. In a word of four letters the last cell turns at 190 ms.
        tweens.DelayedCall(seconds, [self, row, column] {
            if (auto* board = self.Get())
                if (CellController* cell = board->CellAt(row, column)) cell->SetColorAsFound();
        });
        return Platform::Task();
    });
}

void BoardController::SetAsTip(int startingRowIndex, int startingColumnIndex)
{
    if (CellController* cell = CellAt(startingRowIndex, startingColumnIndex)) cell->SetColorAsTip();
}

// Returns the word at once, while the colouring goes on by itself. Positions with no view bound
// are passed over.
std::string BoardController::HighlightRemainigCells()
{
    std::vector<CellController*> inOrder;
    std::string word;
    if (cells)
        for (int r = 0; r < cells->Rows(); ++r)
            for (int c = 0; c < cells->Columns(); ++c)
                if (CellController* cell = (*cells)(r, c)) {
                    // Found cells go in too; HighlightRemainingCells sorts them out when it gets
                    // to them.
                    inOrder.push_back(cell);
                    if (!cell->IsFound) word += cell->Letter();
                }
    Platform::Spawn(HighlightRemainingCells(std::move(inOrder)), this);
    return word;
}

Platform::Task BoardController::HighlightRemainingCells(std::vector<CellController*> remainingCells)
{
    // The cells of the grid in row-major order; whether a cell is left over is asked as the
    // colouring reaches it.
    const int generation = boardGeneration;
    for (CellController* cell : remainingCells) {
        // Skipped before the wait, so found cells cost no time: three cells left over are coloured
        // at about 70, 140 and 210 ms, however many found ones lie between.
        if (cell->IsFound) continue;
        co_await Platform::Delay(ClosingWordWaitMilliseconds);
        // Initialize ran during the wait, and these same views now show another game's letters.
        if (generation != boardGeneration) co_return;
        cell->SetColorAsRemaining();
    }
}

// Takes the same path as a PointerUp event on that cell; a position without a cell is ignored.
void BoardController::StartSelection(int rowIndex, int cellIndex)
{
    if (CellController* cell = CellAt(rowIndex, cellIndex)) SpawnSelection(*cell, &WordSelectionController::StartPointSelection);
}

void BoardController::EndSelection(int rowIndex, int cellIndex)
{
    CellController* cell = CellAt(rowIndex, cellIndex);
    if (!cell) return;
    // A pointer enters a cell before it is released there, so the entry is reported ahead of the
    // closing tap.
    if (wordSelectionController) wordSelectionController->CellEntry(*cell);
    SpawnSelection(*cell, &WordSelectionController::StartPointSelection);
}

// Without a word selection controller the action answers false, and StartSelection ends with no
// highlight.
void BoardController::SpawnSelection(CellController& cell, bool (WordSelectionController::*start)(CellController&))
{
    Platform::Spawn(StartSelection(cell, [this, start](CellController& c) {
        return wordSelectionController && (wordSelectionController->*start)(c);
    }), this);
}

// Null before the first Initialize, off the grid, or where no view was bound, so callers must test
// the result.
CellController* BoardController::CellAt(int row, int column) const
{
    if (!cells || !cells->Contains(row, column)) return nullptr;
    return (*cells)(row, column);
}

} // namespace Tandorel
