/*
 * Checks how a board controller binds letters to the cell views of a grid, walks lines of cells,
 * and marks found words, tips and the closing word. A test builds a view for a difficulty, then
 * deals letters into it or calls Initialize with its own rows, and after that acts on the board.
 * Found state lives both in the cells and in the game's BoardCompleted grid, which a later deal
 * reads back. Flags and resting colours can be read at once, but the displayed colours tween, so
 * frames have to run before those are compared.
 */
#include "Platform/Input/EventTrigger.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/UI/Image.h"
#include "Tests/Scripts/Game/Board/GridWorld.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Tandorel;
using Platform::Color;
using Platform::Input::PointerEventKind;

namespace {

class LetterGrid : public ::testing::Test, public GridTests::GridWorld {
protected:
    // The colour on screen, which can lag behind OriginalColor while a tween runs.
    Color Shown(int row, int column) { return At(row, column).background->Color; }
    std::vector<std::pair<int, int>> Walk(std::pair<int, int> from, std::pair<int, int> to)
    {
        std::vector<std::pair<int, int>> visited;
        // The callback hands back a task that is already done, so the walk runs to its end inside
        // this call and the list is complete without running a frame.
        auto walk = Board().ForEachCell(At(from.first, from.second), At(to.first, to.second), [&](int r, int c) {
            visited.emplace_back(r, c);
            return Platform::Task();
        });
        EXPECT_TRUE(walk.IsDone());
        return visited;
    }
    const CellSetup setup = GridTests::DistinctSetup();
};

using Cells = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(LetterGrid, BindsTheLettersInSceneOrderAndRebindsThePointerEventsEachTime)
{
    Build(Difficulties::Medium);
    auto& first = *view.cells[0];
    // This entry must be gone after the deal: the checks below allow three triggers, starting with
    // PointerUp.
    first.EventTrigger().Add(PointerEventKind::PointerClick, nullptr); // set in the scene
    Deal();

    ASSERT_EQ(view.cells.size(), 110u);
    for (size_t k = 0; k < view.cells.size(); ++k) {
        // Ten columns to a row on Medium, so k = 37 is row 3, column 7.
        const int r = static_cast<int>(k / 10), c = static_cast<int>(k % 10);
        ASSERT_EQ(Board().CellAt(r, c), view.cells[k]) << "scene order is row-major";
        EXPECT_EQ(view.cells[k]->RowIndex, r);
        EXPECT_EQ(view.cells[k]->ColumnIndex, c);
        EXPECT_EQ(view.cells[k]->CellSetup.FoundColor, setup.FoundColor);
    }
    // The letter comes from the column and the number from the row, so swapped indices would show
    // up here.
    EXPECT_EQ(At(10, 9).Letter(), "j10");
    EXPECT_EQ(Board().CellAt(11, 0), nullptr);
    EXPECT_EQ(Board().CellAt(0, 10), nullptr);

    // The second round looks at the triggers after another deal; if binding appended instead of
    // replacing, there would be six.
    for (int round = 0; round < 2; ++round) {
        const auto& triggers = first.EventTrigger().Triggers;
        ASSERT_EQ(triggers.size(), 3u) << "round " << round;
        EXPECT_EQ(triggers[0].eventID, PointerEventKind::PointerUp);
        EXPECT_EQ(triggers[1].eventID, PointerEventKind::BeginDrag);
        EXPECT_EQ(triggers[2].eventID, PointerEventKind::PointerEnter);
        Deal();
    }
}

TEST_F(LetterGrid, RowsOfDifferentLengthsAreTakenEachAtItsOwnLength)
{
    Build(Difficulties::Easy);
    // The rows take 3, 1 and 2 cell views one after another, with no padding to the width of the
    // grid. Row 2, column 1 is therefore view 3 + 1 + 1 = 5.
    Board().Initialize({{"a", "b", "c"}, {"d"}, {"e", "f"}}, game);
    // The fourth cell view in scene order serves row 1.
    EXPECT_EQ(Board().CellAt(1, 0), view.cells[3]);
    EXPECT_EQ(Board().CellAt(2, 1), view.cells[5]);
    EXPECT_EQ(Board().CellAt(1, 1), nullptr);
    EXPECT_EQ(Board().GetWord(At(0, 0), At(0, 2)), "abc");
}

TEST_F(LetterGrid, ResumingShowsFoundCellsTweeningTogetherAndDropsEarlierTips)
{
    Build(Difficulties::Easy);
    Deal();
    Board().SetAsTip(5, 5);
    RunFor(1.5);
    ASSERT_EQ(Shown(5, 5), setup.TipColor);

    // Flags set in the game before a deal stand for a resumed game.
    game.BoardCompleted(0, 0) = game.BoardCompleted(0, 1) = game.BoardCompleted(7, 7) = true;
    Deal();
    EXPECT_EQ(Shown(5, 5), setup.DefaultColor) << "other cells take the default colour at once";
    EXPECT_EQ(At(5, 5).OriginalColor(), setup.DefaultColor);
    EXPECT_TRUE(At(0, 0).IsFound);
    EXPECT_FALSE(At(0, 2).IsFound);
    // One frame in, the found cells are still between two colours; being equal to each other shows
    // that their tweens started together.
    Frame();
    EXPECT_EQ(Shown(0, 0), Shown(0, 1));
    EXPECT_EQ(Shown(0, 0), Shown(7, 7));
    EXPECT_NE(Shown(0, 0), setup.FoundColor.WithAlpha(1));
    RunFor(1.0);
    EXPECT_EQ(Shown(7, 7), setup.FoundColor.WithAlpha(1));
}

TEST_F(LetterGrid, ABoardLargerThanItsViewLeavesTheExtraLettersUnboundAndSaysWhere)
{
    Build(Difficulties::Easy);
    Platform::Log::Capture log;
    auto board = GridTests::PlaceLetters(8, 8);
    // 65 letters for 64 cell views: the last one has no view, and the letters before it must still
    // be bound.
    board[7].push_back("x");
    Board().Initialize(board, game);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("row 7, column 8"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(At(7, 7).Letter(), "h7");
}

TEST_F(LetterGrid, WalksNPlusOneStepsFromTheFirstCell)
{
    Build(Difficulties::Hard);
    Deal();
    struct Case { std::pair<int, int> from, to; Cells visited; };
    // The number of steps follows the larger of the row and column distances, and both indices
    // move by the sign of their own distance. From 0,0 to 2,5 that is five diagonal steps after
    // the first cell, ending at 5,5.
    const Case cases[] = {
        {{4, 4}, {4, 4}, {{4, 4}}},
        {{2, 3}, {2, 6}, {{2, 3}, {2, 4}, {2, 5}, {2, 6}}},
        {{2, 6}, {2, 4}, {{2, 6}, {2, 5}, {2, 4}}},
        {{13, 0}, {10, 0}, {{13, 0}, {12, 0}, {11, 0}, {10, 0}}},
        {{0, 11}, {3, 8}, {{0, 11}, {1, 10}, {2, 9}, {3, 8}}},
        {{5, 5}, {3, 3}, {{5, 5}, {4, 4}, {3, 3}}},
        // Not straight: the same steps from the first cell, missing the last.
        {{0, 0}, {2, 5}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {{6, 6}, {5, 3}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Walk(c.from, c.to), c.visited) << c.from.first << "," << c.from.second << " to " << c.to.first << "," << c.to.second;
}

TEST_F(LetterGrid, AWalkWaitsForEachStepBeforeTheNext)
{
    Build(Difficulties::Easy);
    Deal();
    Cells visited;
    auto walk = Board().ForEachCell(At(0, 0), At(0, 2), [&](int r, int c) -> Platform::Task {
        visited.emplace_back(r, c);
        co_await Platform::Delay(100);
    });
    // The first step starts inside the call, before a frame has run.
    EXPECT_EQ(visited, (Cells {{0, 0}}));
    RunFor(0.1);
    EXPECT_EQ(visited, (Cells {{0, 0}, {0, 1}}));
    RunFor(0.1);
    EXPECT_EQ(visited.size(), 3u);
    // The third cell is visited at 200 ms, but the walk also waits for that step's own delay and
    // ends at 300 ms.
    EXPECT_FALSE(walk.IsDone());
    RunFor(0.1);
    EXPECT_TRUE(walk.IsDone());
}

TEST_F(LetterGrid, GetWordReadsTheLettersFromFirstToLast)
{
    Build(Difficulties::Easy);
    Deal();
    EXPECT_EQ(Board().GetWord(At(3, 3), At(3, 3)), "d3");
    EXPECT_EQ(Board().GetWord(At(2, 2), At(0, 0)), "c2b1a0");
    Board().Initialize({{"कि", "ता", "ब"}, {"x"}}, game);
    // Letters are joined whole, so reading backwards reverses the cells and keeps each vowel sign
    // with its consonant.
    EXPECT_EQ(Board().GetWord(At(0, 0), At(0, 2)), "किताब");
    EXPECT_EQ(Board().GetWord(At(0, 2), At(0, 0)), "बताकि");
}

TEST_F(LetterGrid, AFoundWordIsFlaggedAtOnceAndSweptAtFortySevenAndAHalfMillisecondsACell)
{
    Build(Difficulties::Hard);
    Deal();
    // Down the whole first column: 14 letters.
    Board().SetAsFound(At(0, 0), At(13, 0), game);
    for (int r = 0; r < 14; ++r) {
        EXPECT_TRUE(At(r, 0).IsFound);
        EXPECT_TRUE(game.BoardCompleted(r, 0));
        EXPECT_EQ(At(r, 0).OriginalColor(), setup.DefaultColor) << "only the colouring comes later";
    }
    EXPECT_FALSE(At(0, 1).IsFound);
    EXPECT_FALSE(game.BoardCompleted(0, 1));

    // The moment each cell turns, in milliseconds, stepping 1 ms frames.
    std::vector<int> turned(14, -1);
    // Runs past 665 ms, when the last cell is due; a cell that never turned would keep -1 and fail
    // the lower bound.
    for (int ms = 1; ms <= 700; ++ms) {
        StepMilliseconds(1);
        for (int r = 0; r < 14; ++r)
            if (turned[static_cast<size_t>(r)] < 0 && At(r, 0).OriginalColor() == setup.FoundColor) turned[static_cast<size_t>(r)] = ms;
    }
    // Multiples of 47.5 ms rounded up to whole frames: the third cell is due at 142.5 ms, so at
    // frame 143.
    const int due[14] = {48, 95, 143, 190, 238, 285, 333, 380, 428, 475, 523, 570, 618, 665};
    for (int r = 0; r < 14; ++r) {
        // 47.5 ms a cell (not 50): the 14th turns at 665 ms.
        EXPECT_GE(turned[static_cast<size_t>(r)], due[r]) << "cell " << r;
        EXPECT_LE(turned[static_cast<size_t>(r)], due[r] + 1) << "cell " << r;
    }
}

TEST_F(LetterGrid, AWordCrossingAFoundWordFlagsAndColoursTheSharedCellAgain)
{
    Build(Difficulties::Easy);
    Deal();
    Board().SetAsFound(At(2, 0), At(2, 4), game);
    RunFor(1.5);
    Board().SetAsTip(0, 2); // the first cell of a word down column 2 that crosses row 2
    RunFor(1.5);
    EXPECT_EQ(Shown(0, 2), setup.TipColor);
    // The shared cell already rests in the found colour from the first word, before the second
    // sweep reaches it.
    EXPECT_EQ(At(2, 2).OriginalColor(), setup.FoundColor);

    // The sweep also has to replace the tip colour on the first cell.
    Board().SetAsFound(At(0, 2), At(4, 2), game);
    RunFor(1.5);
    for (int r = 0; r <= 4; ++r) {
        EXPECT_TRUE(game.BoardCompleted(r, 2));
        EXPECT_EQ(Shown(r, 2), setup.FoundColor.WithAlpha(1)) << "row " << r;
    }
}

TEST_F(LetterGrid, ATipOnAFoundCellBecomesItsRestingColourUntilItsWordIsFound)
{
    Build(Difficulties::Easy);
    Deal();
    Board().SetAsFound(At(1, 0), At(1, 3), game);
    RunFor(1.5);
    Board().SetAsTip(1, 2);
    // The resting colour changes at once, while the displayed one needs the frames that follow.
    EXPECT_EQ(At(1, 2).OriginalColor(), setup.TipColor);
    RunFor(1.0);
    EXPECT_EQ(Shown(1, 2), setup.TipColor);
    // A reset now leads back to the tip colour, not to the found colour the cell had before.
    At(1, 2).ResetColorToOriginal();
    EXPECT_EQ(Shown(1, 2), setup.TipColor);
}

TEST_F(LetterGrid, TheClosingWordIsTheUnfoundLettersRowByRowColouredSeventyMillisecondsApart)
{
    Build(Difficulties::Easy);
    Board().Initialize({{"a", "b", "c", "d"}, {"e", "f", "g", "h"}, {"i", "j", "k", "l", "m", "n"}}, game);
    // Flags every cell as found except 0,3 and 2,0 and 2,5, which hold d, i and n.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < (r == 2 ? 6 : 4); ++c)
            if (!(r == 0 && c == 3) && !(r == 2 && c == 0) && !(r == 2 && c == 5)) At(r, c).IsFound = true;
    // The word is returned at once; the colouring follows over the next frames.
    EXPECT_EQ(Board().HighlightRemainigCells(), "din");

    const std::pair<int, int> leftover[] = {{0, 3}, {2, 0}, {2, 5}};
    std::vector<int> began(3, -1);
    for (int ms = 1; ms <= 260; ++ms) {
        StepMilliseconds(1);
        for (size_t k = 0; k < 3; ++k)
            if (began[k] < 0 && Shown(leftover[k].first, leftover[k].second) != setup.DefaultColor) began[k] = ms;
    }
    // Each 70 ms wait starts when the previous one ended; a tween shows from the frame after.
    for (size_t k = 0; k < 3; ++k) {
        // The third cell may begin between 210 and 213 ms, which the 260 ms loop covers.
        EXPECT_GE(began[k], 70 * static_cast<int>(k + 1)) << k;
        EXPECT_LE(began[k], 70 * static_cast<int>(k + 1) + 3) << k;
    }
    RunFor(1.2);
    EXPECT_EQ(Shown(2, 5), setup.RemainingWordColor);
    EXPECT_EQ(Shown(0, 0), setup.DefaultColor) << "found cells are not coloured";
}

TEST_F(LetterGrid, ACellFoundWhileTheClosingWordIsColouredIsSkipped)
{
    Build(Difficulties::Easy);
    Board().Initialize({{"a", "b", "c"}}, game);
    EXPECT_EQ(Board().HighlightRemainigCells(), "abc");
    At(0, 1).IsFound = true;
    // Two waits of 70 ms end at 140 ms, and the rest lets the tween show. Had the found cell kept
    // its turn, the third would not start before 210 ms.
    StepMilliseconds(145);
    EXPECT_NE(Shown(0, 2), setup.DefaultColor) << "the third cell took the second one's turn";
    EXPECT_EQ(Shown(0, 1), setup.DefaultColor);
}

TEST_F(LetterGrid, WithEveryCellFoundTheClosingWordIsEmptyAndNothingIsColoured)
{
    Build(Difficulties::Easy);
    // The whole grid is flagged before the deal, so the cells are bound as found.
    game.BoardCompleted = Platform::Grid<bool>(8, 8, true);
    Deal();
    RunFor(1.5);
    EXPECT_EQ(Board().HighlightRemainigCells(), "");
    // Leaves time for a late colouring to appear, which would break the comparison below.
    RunFor(2.0);
    for (auto* cell : view.cells) EXPECT_EQ(cell->background->Color, setup.FoundColor.WithAlpha(1));
}
