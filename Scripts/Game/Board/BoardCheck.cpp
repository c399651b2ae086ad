/*
 * Checks a board file against the game that plays it and describes the first mismatch in words; an
 * empty string means none. CheckBoardFits looks at sizes and placement ends, CheckGameMatchesBoard
 * at the found words and their cells. The second relies on the first having passed.
 */
#include "Scripts/Game/Board/BoardCheck.h"

#include "Scripts/Game/Board/BoardHelper.h"

#include <algorithm>

namespace Tandorel {

std::string CheckBoardFits(const BoardData& board, const Game& game)
{
    const int rows = BoardHelper::GetRowsCount(game.Difficulty);
    const int columns = BoardHelper::GetColumnsCount(game.Difficulty);
    // BoardHelper gives 0 rows for a value that is not a difficulty.
    if (rows == 0) return "the game's difficulty " + std::to_string(static_cast<int>(game.Difficulty)) + " has no grid";
    // Fewer rows, or shorter ones, are accepted; only an excess is refused.
    if (static_cast<int>(board.Board.size()) > rows)
        return std::to_string(board.Board.size()) + " rows on a grid of " + std::to_string(rows);
    for (size_t r = 0; r < board.Board.size(); ++r)
        if (static_cast<int>(board.Board[r].size()) > columns)
            return "row " + std::to_string(r) + " holds " + std::to_string(board.Board[r].size()) + " letters on a grid of "
                + std::to_string(columns) + " columns";
    // Measured against the letters really present, not the nominal grid: in a row of 6 letters,
    // column 6 is outside even when the grid has 8 columns.
    auto onGrid = [&](int row, int column) {
        return row >= 0 && column >= 0 && row < static_cast<int>(board.Board.size())
            && column < static_cast<int>(board.Board[static_cast<size_t>(row)].size());
    };
    for (size_t i = 0; i < board.Placements.size(); ++i) {
        const auto& p = board.Placements[i];
        if (!onGrid(p.StartingRowIndex, p.StartingColumnIndex) || !onGrid(p.EndingRowIndex, p.EndingColumnIndex))
            return "placement " + std::to_string(i) + " (\"" + p.Word + "\") lies outside the grid";
    }
    if (game.BoardCompleted.Rows() != rows || game.BoardCompleted.Columns() != columns)
        return "the game's found-cell flags are " + std::to_string(game.BoardCompleted.Rows()) + " by "
            + std::to_string(game.BoardCompleted.Columns()) + ", not " + std::to_string(rows) + " by " + std::to_string(columns);
    return {};
}

std::string CheckGameMatchesBoard(const BoardData& board, const Game& game)
{
    const int rows = game.BoardCompleted.Rows(), columns = game.BoardCompleted.Columns();
    Platform::Grid<bool> covered(rows, columns);
    for (const auto& word : game.FoundWords) {
        auto p = std::find_if(board.Placements.begin(), board.Placements.end(), [&](const Placement& q) { return q.Word == word; });
        if (p == board.Placements.end()) return "the found word \"" + word + "\" is not on the board";
        // The sign of each distance, -1, 0 or 1: from (2,5) to (4,3) the step is (1,-1), covering
        // (2,5), (3,4) and (4,3).
        const int dRow = (p->EndingRowIndex > p->StartingRowIndex) - (p->EndingRowIndex < p->StartingRowIndex);
        const int dColumn = (p->EndingColumnIndex > p->StartingColumnIndex) - (p->EndingColumnIndex < p->StartingColumnIndex);
        for (int r = p->StartingRowIndex, c = p->StartingColumnIndex;; r += dRow, c += dColumn) {
            if (covered.Contains(r, c)) covered(r, c) = true;
            // The second test ends a walk that never meets its end cell: (0,0) to (1,3) steps
            // diagonally past it and stops on leaving the grid.
            if ((r == p->EndingRowIndex && c == p->EndingColumnIndex) || !covered.Contains(r, c)) break;
        }
    }
    // Compared in both directions: a flag without a found word fails, and so does a found word's
    // cell without a flag.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (game.BoardCompleted(r, c) != covered(r, c))
                return "the cell (" + std::to_string(r) + "," + std::to_string(c) + ") is " + (covered(r, c) ? "not " : "")
                    + "flagged as found, but it lies " + (covered(r, c) ? "on a" : "on no") + " found word";
    return {};
}

} // namespace Tandorel
