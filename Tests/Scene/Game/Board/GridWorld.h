#pragma once

#include "Platform/Scene/Color.h"
#include "Scene/Game/BoardViewBuilder.h"
#include "Scripts/Game.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Platform {
inline void PrintTo(const Color& c, std::ostream* os) { *os << "{" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << "}"; }
} // namespace Platform

namespace GridTests {

// Eight colours that tell every state apart; the default and found colours are see-through,
// so a tweened background (always opaque) and one set at once differ.
inline Tandorel::CellSetup DistinctSetup()
{
    Tandorel::CellSetup s;
    s.TipColor = {0.9f, 0.8f, 0.1f, 1};
    s.FirstLetterColor = {0.1f, 0.2f, 0.9f, 1};
    s.FirstLetterFontColor = {1, 1, 1, 1};
    s.RemainingWordColor = {0.2f, 0.7f, 0.9f, 1};
    s.HighlightedColor = {0.7f, 0.9f, 0.7f, 1};
    s.DefaultColor = {0.95f, 0.95f, 0.95f, 0.5f};
    s.DefaultFontColor = {0.1f, 0.1f, 0.1f, 1};
    s.FoundColor = {0.3f, 0.8f, 0.4f, 0.25f};
    return s;
}

// Letters that name their place: "a0" is row 0, column 0; "c1" row 1, column 2.
inline std::vector<std::vector<std::string>> PlaceLetters(int rows, int columns)
{
    std::vector<std::vector<std::string>> board(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Appended in place: g++ 12 at -O2 misreads a concatenation here (-Wrestrict).
            std::string letter = std::to_string(r);
            letter.insert(letter.begin(), char('a' + c));
            board[static_cast<size_t>(r)].push_back(std::move(letter));
        }
    return board;
}

inline Tandorel::Game NewGame(Tandorel::Difficulties difficulty)
{
    Tandorel::Game game;
    game.Difficulty = difficulty;
    game.BoardCompleted = Platform::Grid<bool>(Tandorel::BoardHelper::GetRowsCount(difficulty),
                                               Tandorel::BoardHelper::GetColumnsCount(difficulty));
    return game;
}

// A scene on the manual clock with one board view made by the game's own builder.
class GridWorld : public TestSupport::GameFixture {
public:
    Tandorel::BoardView Build(Tandorel::Difficulties difficulty, Tandorel::WordSelectionController* selection = nullptr)
    {
        view = Tandorel::BuildBoardView(scene->Root(), difficulty, selection, {1000, 1200});
        view.controller->cellSetup = DistinctSetup();
        game = NewGame(difficulty);
        return view;
    }
    // Binds letters naming their places to the whole grid.
    void Deal()
    {
        view.controller->Initialize(PlaceLetters(Tandorel::BoardHelper::GetRowsCount(view.controller->difficulty),
                                                 Tandorel::BoardHelper::GetColumnsCount(view.controller->difficulty)),
                                    game);
    }
    Tandorel::CellController& At(int row, int column)
    {
        auto* cell = view.controller->CellAt(row, column);
        if (!cell) throw std::logic_error("no cell at " + std::to_string(row) + "," + std::to_string(column));
        return *cell;
    }
    Tandorel::BoardController& Board() { return *view.controller; }
    // Small frames for timings finer than a 60 fps frame.
    void StepMilliseconds(int milliseconds)
    {
        for (int i = 0; i < milliseconds; ++i) {
            clock.Advance(Platform::TimeSpan::FromMilliseconds(1));
            scene->Step(0.001f);
        }
    }

    Tandorel::BoardView view;
    Tandorel::Game game;
};

} // namespace GridTests
