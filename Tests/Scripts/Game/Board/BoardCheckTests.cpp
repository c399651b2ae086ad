#include "Scripts/Game/Board/BoardCheck.h"
#include "Scripts/Game/Board/BoardHelper.h"

#include <gtest/gtest.h>

using namespace Tandorel;

namespace {

BoardData Letters(int rows, int columns)
{
    BoardData board;
    board.Board.assign(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns), "a"));
    return board;
}

Game GameOf(Difficulties difficulty)
{
    Game game;
    game.Difficulty = difficulty;
    game.BoardCompleted = Platform::Grid<bool>(BoardHelper::GetRowsCount(difficulty), BoardHelper::GetColumnsCount(difficulty));
    return game;
}

} // namespace

// Rows are checked against the row count of the difficulty and letters against its column
// count; the grids are not square from Medium on, so mixing them up shows on every one.
TEST(BoardCheck, RowsAndLettersAreCheckedAgainstTheirOwnCounts)
{
    struct Case { Difficulties difficulty; int rows, columns; const char* fault; };
    const Case cases[] = {
        {Difficulties::Easy, 8, 8, nullptr},
        {Difficulties::Medium, 11, 10, nullptr},
        {Difficulties::Hard, 14, 12, nullptr},
        {Difficulties::Easy, 9, 8, "9 rows on a grid of 8"},
        {Difficulties::Easy, 8, 9, "holds 9 letters on a grid of 8 columns"},
        {Difficulties::Medium, 11, 11, "holds 11 letters on a grid of 10 columns"},
        {Difficulties::Medium, 12, 10, "12 rows on a grid of 11"},
        {Difficulties::Hard, 14, 13, "holds 13 letters on a grid of 12 columns"},
        {Difficulties::Hard, 15, 12, "15 rows on a grid of 14"},
    };
    for (const auto& c : cases) {
        auto fault = CheckBoardFits(Letters(c.rows, c.columns), GameOf(c.difficulty));
        if (c.fault) EXPECT_NE(fault.find(c.fault), std::string::npos) << c.rows << " by " << c.columns << ": " << fault;
        else EXPECT_EQ(fault, "") << c.rows << " by " << c.columns;
    }
    // One long row among rows that fit is found too.
    auto medium = Letters(11, 10);
    medium.Board[4].push_back("b");
    EXPECT_NE(CheckBoardFits(medium, GameOf(Difficulties::Medium)).find("row 4 holds 11 letters"), std::string::npos);
}
