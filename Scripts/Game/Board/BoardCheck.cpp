#include "Scripts/Game/Board/BoardCheck.h"

#include "Scripts/Game/Board/BoardHelper.h"

namespace Tandorel {

std::string CheckBoardFits(const BoardData& board, const Game& game)
{
    const int rows = BoardHelper::GetRowsCount(game.Difficulty);
    const int columns = BoardHelper::GetColumnsCount(game.Difficulty);
    if (rows == 0) return "the game's difficulty " + std::to_string(static_cast<int>(game.Difficulty)) + " has no grid";
    if (static_cast<int>(board.Board.size()) > rows)
        return std::to_string(board.Board.size()) + " rows on a grid of " + std::to_string(rows);
    for (size_t r = 0; r < board.Board.size(); ++r)
        if (static_cast<int>(board.Board[r].size()) > columns)
            return "row " + std::to_string(r) + " holds " + std::to_string(board.Board[r].size()) + " letters on a grid of "
                + std::to_string(columns) + " columns";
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

} // namespace Tandorel
