/*
 * Exercises the letter grid: binding letters to cell views, walking between two cells, found
 * words, tips, the closing word and the highlight around a selection. Build makes the view first;
 * Deal, or Initialize with letters of the test's own, then binds it. A cell has a resting colour,
 * OriginalColor, beside the background colour on screen, and the two can change at different
 * moments, so tests step frames or time and compare either. The second fixture adds a selection
 * controller and follows the rings of highlighted cells.
 */
#include "Platform/Input/EventTrigger.h"
#include "Platform/Log/Log.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Scripts/Game/Selection/WordSelectionController.h"
#include "Tests/Scene/Game/Board/GridWorld.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Tandorel;
using Platform::Color;
using Platform::Input::PointerEventKind;

namespace {

class LetterGrid : public ::testing::Test, public GridTests::GridWorld {
protected:
    Color Shown(int row, int column) { return At(row, column).background->Color; }
    std::vector<std::pair<int, int>> Walk(std::pair<int, int> from, std::pair<int, int> to)
    {
        std::vector<std::pair<int, int>> visited;
        // The step returns a task that is already finished, so the walk must complete within this
        // call; the callback writes to a local that is returned right after.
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
    first.EventTrigger().Add(PointerEventKind::PointerClick, nullptr); // set in the scene
    Deal();

    ASSERT_EQ(view.cells.size(), 110u);
    for (size_t k = 0; k < view.cells.size(); ++k) {
        // Ten columns a row: view 57 is row 5, column 7, and the last, 109, is row 10, column 9.
        const int r = static_cast<int>(k / 10), c = static_cast<int>(k % 10);
        ASSERT_EQ(Board().CellAt(r, c), view.cells[k]) << "scene order is row-major";
        EXPECT_EQ(view.cells[k]->RowIndex, r);
        EXPECT_EQ(view.cells[k]->ColumnIndex, c);
        EXPECT_EQ(view.cells[k]->CellSetup.FoundColor, setup.FoundColor);
    }
    EXPECT_EQ(At(10, 9).Letter(), "j10");
    EXPECT_EQ(Board().CellAt(11, 0), nullptr);
    EXPECT_EQ(Board().CellAt(0, 10), nullptr);

    // The second round looks at the triggers after another Deal; adding without clearing would
    // give six.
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
    // Views are handed out in one run across the rows: row 0 takes views 0 to 2, row 1 takes 3,
    // row 2 takes 4 and 5. With a fixed width of 3, (2, 1) would be view 7.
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

    // Dealing again takes the found cells from these flags, while the tip set above must be gone.
    game.BoardCompleted(0, 0) = game.BoardCompleted(0, 1) = game.BoardCompleted(7, 7) = true;
    Deal();
    EXPECT_EQ(Shown(5, 5), setup.DefaultColor) << "other cells take the default colour at once";
    EXPECT_EQ(At(5, 5).OriginalColor(), setup.DefaultColor);
    EXPECT_TRUE(At(0, 0).IsFound);
    EXPECT_FALSE(At(0, 2).IsFound);
    // One frame in, the three found cells are equally far along, which shows that they start
    // together and not in a sweep.
    Frame();
    EXPECT_EQ(Shown(0, 0), Shown(0, 1));
    EXPECT_EQ(Shown(0, 0), Shown(7, 7));
    EXPECT_NE(Shown(0, 0), setup.FoundColor.WithAlpha(1));
    RunFor(1.0);
    // The shown colour ends opaque, while the resting colour of a found cell keeps FoundColor's
    // own alpha.
    EXPECT_EQ(Shown(7, 7), setup.FoundColor.WithAlpha(1));
}

TEST_F(LetterGrid, ABoardLargerThanItsViewLeavesTheExtraLettersUnboundAndSaysWhere)
{
    Build(Difficulties::Easy);
    Platform::Log::Capture log;
    auto board = GridTests::PlaceLetters(8, 8);
    board[7].push_back("x");
    Board().Initialize(board, game);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("shows 64 of 65 letters"), std::string::npos) << log.Errors()[0];
    EXPECT_NE(log.Errors()[0].find("row 7, column 8"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(At(7, 7).Letter(), "h7");
}

TEST_F(LetterGrid, WalksNPlusOneStepsFromTheFirstCell)
{
    Build(Difficulties::Hard);
    Deal();
    struct Case { std::pair<int, int> from, to; Cells visited; };
    // The step is the sign of each difference, and the number of cells is the larger difference
    // plus one. From (0, 0) to (2, 5) the differences are 2 and 5, so six diagonal cells end at
    // (5, 5).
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
    EXPECT_EQ(visited, (Cells {{0, 0}}));
    RunFor(0.1);
    EXPECT_EQ(visited, (Cells {{0, 0}, {0, 1}}));
    RunFor(0.1);
    EXPECT_EQ(visited.size(), 3u);
    // The third cell is visited at 200 ms, but its own 100 ms wait holds the walk open until 300
    // ms.
    EXPECT_FALSE(walk.IsDone());
    RunFor(0.1);
    EXPECT_TRUE(walk.IsDone());
}

TEST_F(LetterGrid, GetWordReadsTheLettersFromFirstToLast)
{
    Build(Difficulties::Easy);
    Deal();
    EXPECT_EQ(Board().GetWord(At(3, 3), At(3, 3)), "d3");
    // A cell's text is its column's letter and its row number, so the diagonal back from (2, 2)
    // gives c2, b1, a0.
    EXPECT_EQ(Board().GetWord(At(2, 2), At(0, 0)), "c2b1a0");
    // A cell can hold several code points, such as a consonant with its vowel sign. Reading
    // backwards reverses the cells and not their contents, so the sign stays with its consonant.
    Board().Initialize({{"कि", "ता", "ब"}, {"x"}}, game);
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
    // 700 frames reach past the last due time of 665 ms. The value -1 marks a cell that has not
    // turned, so the first frame that shows the change is the one kept.
    for (int ms = 1; ms <= 700; ++ms) {
        StepMilliseconds(1);
        for (int r = 0; r < 14; ++r)
            if (turned[static_cast<size_t>(r)] < 0 && At(r, 0).OriginalColor() == setup.FoundColor) turned[static_cast<size_t>(r)] = ms;
    }
    // Cell r is due at 47.5 * (r + 1) ms, rounded up to a whole frame: 47.5 becomes 48 and 142.5
    // becomes 143.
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
    EXPECT_EQ(At(2, 2).OriginalColor(), setup.FoundColor);

    // Runs over the tipped (0, 2) and the already found (2, 2): the first must lose its tip
    // colour, and the second must not break the sweep.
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
    // A tip replaces the resting colour at once, even on a found cell, and the shown colour
    // follows by tween. A reset therefore goes back to the tip colour and not to the found one.
    Board().SetAsTip(1, 2);
    EXPECT_EQ(At(1, 2).OriginalColor(), setup.TipColor);
    RunFor(1.0);
    EXPECT_EQ(Shown(1, 2), setup.TipColor);
    At(1, 2).ResetColorToOriginal();
    EXPECT_EQ(Shown(1, 2), setup.TipColor);
}

TEST_F(LetterGrid, TheClosingWordIsTheUnfoundLettersRowByRowColouredSeventyMillisecondsApart)
{
    Build(Difficulties::Easy);
    Board().Initialize({{"a", "b", "c", "d"}, {"e", "f", "g", "h"}, {"i", "j", "k", "l", "m", "n"}}, game);
    // Marks all but (0, 3), (2, 0) and (2, 5) as found, which leaves d, i and n.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < (r == 2 ? 6 : 4); ++c)
            if (!(r == 0 && c == 3) && !(r == 2 && c == 0) && !(r == 2 && c == 5)) At(r, c).IsFound = true;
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
    // The word is returned at once while the colouring is still to come, which leaves time to mark
    // the second cell as found.
    EXPECT_EQ(Board().HighlightRemainigCells(), "abc");
    At(0, 1).IsFound = true;
    // The first cell has its turn at 70 ms and the third at 140, because a skipped cell takes no
    // wait; if it did, the third would begin at 210 and still be uncoloured here.
    StepMilliseconds(145);
    EXPECT_NE(Shown(0, 2), setup.DefaultColor) << "the third cell took the second one's turn";
    EXPECT_EQ(Shown(0, 1), setup.DefaultColor);
}

TEST_F(LetterGrid, WithEveryCellFoundTheClosingWordIsEmptyAndNothingIsColoured)
{
    Build(Difficulties::Easy);
    game.BoardCompleted = Platform::Grid<bool>(8, 8, true);
    Deal();
    RunFor(1.5);
    EXPECT_EQ(Board().HighlightRemainigCells(), "");
    RunFor(2.0);
    for (auto* cell : view.cells) EXPECT_EQ(cell->background->Color, setup.FoundColor.WithAlpha(1));
}

namespace {

// A board view whose taps go to a selection gesture with no game behind it: enough to open and
// end selections and watch the grid's highlight.
class RayHighlight : public LetterGrid {
protected:
    void Make(Difficulties difficulty)
    {
        // The order counts: Build takes the selection controller, and Initialize gets the board
        // after Deal has bound it.
        selection = &scene->Root().CreateChild("Selection").AddComponent<WordSelectionController>();
        Build(difficulty, selection);
        Deal();
        selection->Initialize(Board());
    }
    Cells Highlighted()
    {
        // Keeps the order the grid reports, since the ring test compares the sequence and not just
        // the set.
        Cells out;
        for (auto* cell : Board().HighlitedCells()) out.emplace_back(cell->RowIndex, cell->ColumnIndex);
        return out;
    }
    // Moves the clock without running a frame, so a wait can be set to the millisecond.
    void Advance(int milliseconds) { clock.Advance(Platform::TimeSpan::FromMilliseconds(milliseconds)); }

    WordSelectionController* selection = nullptr;
};

} // namespace

TEST_F(RayHighlight, RingsFromAHardCornerColourOnlyCellsOnTheGridInDirectionOrderOneRingPerWait)
{
    struct Case { std::pair<int, int> corner; Cells (*ring)(int); };
    const Case cases[] = {
        // Top-left: right, down-right and down; rings 12 and 13 only straight down.
        {{0, 0}, [](int i) { return i <= 11 ? Cells {{0, i}, {i, i}, {i, 0}} : Cells {{i, 0}}; }},
        // Bottom-right: up, left and up-left.
        {{13, 11}, [](int i) { return i <= 11 ? Cells {{13 - i, 11}, {13, 11 - i}, {13 - i, 11 - i}} : Cells {{13 - i, 11}}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.corner.first) + "," + std::to_string(c.corner.second));
        Make(Difficulties::Hard);
        Board().StartSelection(c.corner.first, c.corner.second);
        EXPECT_EQ(At(c.corner.first, c.corner.second).background->Color, setup.FirstLetterColor);
        Cells expected;
        for (int i = 1; i <= 13; ++i) {
            auto ring = c.ring(i);
            expected.insert(expected.end(), ring.begin(), ring.end());
            // Ring 1 is there before the first frame, as StartSelection highlights it itself; each
            // frame then adds one more.
            EXPECT_EQ(Highlighted(), expected) << "after ring " << i;
            Frame(); // one 10 ms wait per 60 fps frame
        }
        // Eleven rings of three cells and two of one: 33 + 2 = 35.
        EXPECT_EQ(expected.size(), 35u);
        RunFor(0.5);
        EXPECT_EQ(Highlighted().size(), 35u) << "13 rings on 14 rows; the 12 columns bound nothing";
        RunFor(0.1);
        // The far end of the corner's own column, (13, 0) or (0, 11), belongs to the last ring, so
        // its tween is the last to start.
        EXPECT_EQ(At(13 - c.corner.first, c.corner.second).background->Color, setup.HighlightedColor);
        selection->EndSelection();
        EXPECT_TRUE(Highlighted().empty());
        view.root->DestroyNow();
        RunFor(0.4);
    }
}

TEST_F(RayHighlight, EndingTheSelectionStopsTheRingsAndRestoresEveryCellAtOnce)
{
    Make(Difficulties::Easy);
    Board().SetAsFound(At(1, 0), At(1, 3), game);
    Board().SetAsTip(2, 2);
    RunFor(1.5);

    Board().StartSelection(0, 0);
    // Ring 1 comes with StartSelection and four frames add rings 2 to 5: five rings of three cells
    // make 15. The found (1, 1) lies in ring 1 and the tipped (2, 2) in ring 2.
    for (int i = 0; i < 4; ++i) Frame(); // the second ring's 0.05 s tweens are over
    ASSERT_EQ(Highlighted().size(), 15u);
    EXPECT_EQ(Shown(1, 1), setup.HighlightedColor) << "a found cell is highlighted like any other";
    EXPECT_EQ(Shown(2, 2), setup.HighlightedColor) << "so is a tipped one";

    // No frame runs before the colour checks, so the colours must be put back directly and not by
    // tweens.
    selection->EndSelection();
    EXPECT_EQ(Shown(0, 0), setup.DefaultColor);
    EXPECT_EQ(At(0, 0).label->Color, setup.DefaultFontColor);
    EXPECT_EQ(Shown(1, 1), setup.FoundColor) << "its resting colour, at once and with its own opacity";
    EXPECT_EQ(Shown(2, 2), setup.TipColor);
    EXPECT_EQ(Shown(0, 2), setup.DefaultColor);
    RunFor(0.5);
    EXPECT_TRUE(Highlighted().empty()) << "no ring after the end";
    EXPECT_EQ(Shown(4, 4), setup.DefaultColor);
    EXPECT_EQ(Shown(1, 1), setup.FoundColor);
}

TEST_F(RayHighlight, ASelectionWithin300MillisecondsOfTheLastEndGetsNoHighlightButStampsItsEnd)
{
    Make(Difficulties::Easy);
    Board().StartSelection(0, 0);
    RunFor(0.2);
    selection->EndSelection();

    // waitMs counts from the end of the previous case, since a selection that got no highlight
    // also stamps its end. 299 ms is too soon, exactly 300 is enough.
    struct Case { int waitMs; bool highlighted; const char* why; };
    const Case cases[] = {
        {299, false, "299 ms after the last end"},
        {1, false, "300 ms after the first end, but 1 ms after the held-off one's end"},
        {300, true, "300 ms after the last end"},
        {300, true, "again"},
    };
    for (const auto& c : cases) {
        Advance(c.waitMs);
        Board().StartSelection(4, 4);
        Frame();
        EXPECT_EQ(Shown(4, 4) == setup.FirstLetterColor, c.highlighted) << c.why;
        EXPECT_EQ(Highlighted().empty(), !c.highlighted) << c.why;
        selection->EndSelection();
    }

    // The device's clock set back: less than 300 ms, too.
    Advance(1000);
    // One second on and one hour back puts the present before the last end, so the elapsed time is
    // negative, about -3599 s, and falls under the 300 ms limit.
    clock.SetUtcNow(clock.UtcNow() - Platform::TimeSpan::FromHours(1));
    Board().StartSelection(4, 4);
    Frame();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(Shown(4, 4), setup.DefaultColor);
}

TEST_F(RayHighlight, TapsByCoordinatesOpenAndCloseASelection)
{
    Make(Difficulties::Easy);
    auto& line = scene->Root().CreateChild("Word").AddComponent<Platform::UI::Label>();
    selection->activeWord = &line;
    Board().StartSelection(2, 1);
    Board().EndSelection(2, 4);
    EXPECT_EQ(line.Text, "b2c2d2e2") << "the closing tap entered (2, 4) first";
    EXPECT_TRUE(Highlighted().empty()) << "and then ended the selection";
}

TEST_F(LetterGrid, OnlyCellViewsSwitchedOnAtTheFirstBindingServeTheGrid)
{
    Build(Difficulties::Easy);
    view.cells[1]->Object().SetActive(false);
    // The screen around the view is still hidden: that does not count against the cells.
    auto& screenObject = scene->Root().CreateChild("HiddenScreen");
    view.root->SetParent(screenObject);
    screenObject.SetActive(false);
    Platform::Log::Capture log;
    Deal();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Board view Easy shows 63 of 64 letters: it has 63 cell views on a grid of 8 by 8; "
                               "the first letter left out is at row 7, column 7");
    EXPECT_EQ(Board().CellAt(0, 0), view.cells[0]);
    // With view 1 skipped, the letters from (0, 1) on move along by one view: (r, c) takes view 8r
    // + c + 1, so (7, 6) takes 62 + 1 = 63 and nothing is left for (7, 7).
    EXPECT_EQ(Board().CellAt(0, 1), view.cells[2]) << "the switched-off view is skipped";
    EXPECT_EQ(Board().CellAt(7, 6), view.cells[63]);
    EXPECT_EQ(Board().CellAt(7, 7), nullptr) << "63 views for 64 letters";

    view.cells[1]->Object().SetActive(true);
    // Switching the view on again must not shift letters that already have other views.
    Deal();
    EXPECT_EQ(Board().CellAt(0, 1), view.cells[2]) << "collected once, at the first binding";
}
