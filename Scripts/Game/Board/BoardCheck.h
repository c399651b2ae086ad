#pragma once

#include "Scripts/Difficulties.h"
#include "Scripts/Game.h"
#include "Scripts/Game/Board/BoardData.h"

#include <string>

namespace Tandorel {

// Whether a board file and the game that plays it fit the board view of their difficulty:
// at most rows(d) rows of at most columns(d) letters, every placement's first and last cell on
// the grid, and the game's found-cell flags exactly rows(d) by columns(d). Empty when they fit,
// else what does not.
std::string CheckBoardFits(const BoardData& board, const Game& game);

// Whether a stored game still belongs to the board file now shipped under its name (the
// content may have changed since it was stored): every found word is a placement of the board,
// and the found-cell flags are exactly the cells of the found placements. Expects a board and
// game that fit (CheckBoardFits). Empty when they match, else the first thing that does not.
std::string CheckGameMatchesBoard(const BoardData& board, const Game& game);

} // namespace Tandorel
