/*
 * Plays taps and drags against the running game and reads the outcome from the selection line, the
 * active word, the cell colours and the found words of the last game. The helpers queue pointer
 * events in the canvas's router and run a frame that handles them, so every check looks at the
 * state after that frame. A selection hands its first and last cell to the game controller, which
 * looks for a placement with those ends. The board therefore holds placements that serve only to
 * show which pair of cells was submitted. The last test needs no gesture and checks the
 * straight-line rule by itself.
 */
#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Input/InputEvent.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LineRenderer.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Game/Selection/WordSelectionController.h"
#include "Scripts/GameController.h"
#include "Tests/Platform/Text/FixedShaper.h"
#include "Tests/Scene/Game/Board/GridWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace Tandorel;
using Platform::Color;
using Platform::Vec2;
using Platform::Vec3;
using Platform::Input::PointerAction;

namespace {

// An 8 by 8 board. Letters are never compared, so some placements are there only to tell which
// selection reached the game: "offline" runs from (0, 0) to (1, 3), which no straight line does.
const char* BoardFile = R"({"Board":[["c","a","t","s","x","x","x","x"],["x","x","x","a","x","x","x","x"],)"
                        R"(["x","x","x","i","x","x","x","x"],["x","x","x","l","x","x","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["x","x","x","x","x","o","x","x"],)"
                        R"(["x","x","x","x","x","x","x","x"],["l","a","t","e","x","x","x","x"]],)"
                        R"("Placements":[)"
                        R"({"Word":"cats","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":0},)"
                        R"({"Word":"sail","Direction":4,"StartingColumnIndex":3,"StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":3},)"
                        R"({"Word":"o","Direction":2,"StartingColumnIndex":5,"StartingRowIndex":5,"EndingColumnIndex":5,"EndingRowIndex":5},)"
                        R"({"Word":"offline","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":0,"EndingColumnIndex":3,"EndingRowIndex":1},)"
                        R"({"Word":"late","Direction":2,"StartingColumnIndex":0,"StartingRowIndex":7,"EndingColumnIndex":3,"EndingRowIndex":7}]})";

// Three colours that cannot be mistaken for each other, so StartColor alone tells how the line was
// last judged. Invalid is used for a rejected selection and also for an open drag whose end has
// left the straight lines.
const Color Active {0.2f, 0.4f, 1, 1};
const Color Valid {0.1f, 0.8f, 0.3f, 1};
const Color Invalid {0.9f, 0.2f, 0.2f, 1};

// The real game on a headless screen: pointer input goes through the canvas's routing, the
// game controller judges the selections against the board file.
class Gesture : public ::testing::Test, public GridTests::GridWorld {
protected:
    Gesture() : canvas(*scene, screen)
    {
        WriteStartUpContent();
        // The path repeats the language, category and difficulty given to StartGame below, and the
        // file has to exist before that call.
        content.Write("Boards/English/Animals/Easy/b0.json", BoardFile);
        auto& root = scene->Root();
        line = &root.CreateChild("SelectionLine").AddComponent<Platform::UI::LineRenderer>();
        line->Enabled = false;
        word = &root.CreateChild("ActiveWord").AddComponent<Platform::UI::Label>();
        selection = &root.CreateChild("Selection").AddComponent<WordSelectionController>();
        selection->lineRenderer = line;
        selection->activeWord = word;
        selection->activeColor = Active;
        selection->validColor = Valid;
        selection->invalidColor = Invalid;
        Build(Difficulties::Easy, selection);

        auto& gameObject = root.CreateChild("GameController");
        // The object stays inactive until the board, the selection and the link back to the
        // controller are set, so nothing that runs on activation meets an empty reference.
        gameObject.SetActive(false);
        controller = &gameObject.AddComponent<GameController>();
        controller->easyBoardController = view.controller;
        controller->wordSelectionController = selection;
        selection->gameController = controller;
        gameObject.SetActive(true);
        controller->StartGame(Languages::English, "Animals", Difficulties::Easy);
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // start throws. Found and FoundCount dereference both of these without checking again.
        if (!controller->UserData() || !controller->UserData()->LastGame)
            throw std::logic_error("the game did not start");
        Frame();
    }

    // The centre of a cell in canvas units (y down), where a finger or the mouse is put.
    Vec2 Spot(int row, int column)
    {
        // World y runs up and pointer y runs down, so the centre is mirrored: world y 0 becomes
        // the full reference height, the bottom edge.
        auto centre = At(row, column).Object().GetComponent<Platform::UI::RectTransform>()->WorldRect().Center();
        return {centre.x, Platform::UI::ReferenceResolution.y - centre.y};
    }
    // Every event carries pointer number 0, so a sequence reads as one finger or mouse. Enqueue
    // runs no frame: events sent before the next Frame are handled together.
    void Send(PointerAction action, Vec2 at) { canvas.Router().Enqueue(Platform::Input::PointerInput {action, 0, at}); }
    void Tap(int row, int column)
    {
        // The move comes first so that the pointer has entered the cell before it is pressed. Down
        // and Up share one spot, which makes this a tap and not a drag.
        Send(PointerAction::Move, Spot(row, column));
        Send(PointerAction::Down, Spot(row, column));
        Send(PointerAction::Up, Spot(row, column));
        Frame();
    }
    void Hover(int row, int column)
    {
        Send(PointerAction::Move, Spot(row, column));
        Frame();
    }
    void Press(int row, int column)
    {
        Send(PointerAction::Move, Spot(row, column));
        Send(PointerAction::Down, Spot(row, column));
        Frame();
    }
    // Moves a pressed pointer a little within its cell, past the drag threshold: the drag begins.
    void BeginDrag(int row, int column)
    {
        auto at = Spot(row, column);
        // The shift must stay below half a cell width, or the pointer would enter the neighbouring
        // cell as well.
        Send(PointerAction::Move, {at.x + 20, at.y});
        Frame();
    }
    void DragTo(int row, int column)
    {
        Send(PointerAction::Move, Spot(row, column));
        Frame();
    }
    void Release(int row, int column)
    {
        Send(PointerAction::Up, Spot(row, column));
        Frame();
    }
    // Press, drag over each cell and release on the last.
    void Drag(const std::vector<std::pair<int, int>>& path)
    {
        // The path needs at least one cell, because its first and last are read unchecked.
        Press(path[0].first, path[0].second);
        BeginDrag(path[0].first, path[0].second);
        for (size_t i = 1; i < path.size(); ++i) DragTo(path[i].first, path[i].second);
        Release(path.back().first, path.back().second);
    }

    bool Found(const std::string& w) { return controller->UserData()->LastGame->FoundWords.contains(w); }
    size_t FoundCount() { return controller->UserData()->LastGame->FoundWords.size(); }
    // In world units; the line's points are canvas units.
    float LineLength()
    {
        Vec3 d = line->GetPosition(1) - line->GetPosition(0);
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) / WordSelectionController::ReferenceUnitsPerWorldUnit;
    }
    Vec3 WorldPoint(int row, int column)
    {
        auto centre = At(row, column).Object().GetComponent<Platform::UI::RectTransform>()->WorldRect().Center();
        // Vec3 comparisons include z, so a line drawn at another depth than -90 fails even when x
        // and y agree.
        return {centre.x, centre.y, -90};
    }
    // Used before a tap that must open a new selection soon after another one was submitted.
    void WaitOutHoldOff() { RunFor(0.35); }

    // Members are built in the order they are declared: the canvas takes the screen and the scope
    // takes the shaper, so each follows what it uses. The scene is ready earlier, as part of a
    // base class.
    Platform::Headless::HeadlessScreen screen;
    Platform::UI::Canvas canvas;
    TandorelTests::FixedShaper shaper;
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    Platform::UI::LineRenderer* line = nullptr;
    Platform::UI::Label* word = nullptr;
    WordSelectionController* selection = nullptr;
    GameController* controller = nullptr;
};

} // namespace

TEST_F(Gesture, TwoTapsOnAWordFindItAndTheLineIsNeverDrawn)
{
    Tap(0, 0);
    EXPECT_FALSE(line->Enabled) << "the line stays hidden while a tap waits";
    EXPECT_EQ(line->GetPosition(0), WorldPoint(0, 0));
    EXPECT_EQ(At(0, 0).background->Color, GridTests::DistinctSetup().FirstLetterColor);
    // No button is down here: while a tap waits for its second one, each cell the pointer enters
    // becomes the provisional end.
    Hover(0, 3);
    EXPECT_EQ(word->Text, "cats");
    EXPECT_FALSE(line->Enabled);
    EXPECT_EQ(FoundCount(), 0u);

    Tap(0, 3);
    EXPECT_TRUE(Found("cats"));
    EXPECT_EQ(line->StartColor, Valid);
    EXPECT_EQ(line->EndColor, Valid);
    // Half a second of frames, to catch a line that would show up late. Only a rejected one slides
    // back in view.
    for (int i = 0; i < 30; ++i) {
        EXPECT_FALSE(line->Enabled) << "frame " << i;
        Frame();
    }
    EXPECT_EQ(word->Text, "cats") << "a found word stays until the next selection changes it";
}

TEST_F(Gesture, ARejectedTapSelectionSlidesBackAtSixUnitsASecondThenHidesAndClearsTheWord)
{
    Tap(0, 0);
    Hover(0, 2);
    EXPECT_EQ(word->Text, "cat");
    Tap(0, 2);
    EXPECT_EQ(FoundCount(), 0u);
    EXPECT_EQ(line->StartColor, Invalid);
    ASSERT_TRUE(line->Enabled) << "a rejected line shows up as it slides back";

    // The submit frame already slid it by one step of 1/60 s.
    const float full = (WorldPoint(0, 2).x - WorldPoint(0, 0).x) / WordSelectionController::ReferenceUnitsPerWorldUnit;
    // Six units a second is 0.1 in a frame of 1/60 s, and one such step is already taken.
    float previous = LineLength();
    EXPECT_NEAR(previous, full - 0.1f, 1e-4f);
    int frames = 1;
    // The limit of 200 frames ends the test if the line never hides.
    while (line->Enabled && frames < 200) {
        EXPECT_EQ(word->Text, "cat");
        Frame();
        ++frames;
        if (line->Enabled) {
            EXPECT_NEAR(previous - LineLength(), 0.1f, 1e-4f);
            previous = LineLength();
        }
    }
    // Hidden without a further step once shorter than 0.2; the step before began at 0.2 or more.
    EXPECT_LT(LineLength(), 0.2f);
    EXPECT_GE(LineLength(), 0.2f - 0.1f);
    EXPECT_EQ(word->Text, "");
    // A frame first hides a line shorter than 0.2 and otherwise takes 0.1 off. With a full length
    // of 2.25, ceil(2.05 / 0.1) = 21 steps leave 0.15, and frame 22 hides it.
    EXPECT_EQ(frames, static_cast<int>(std::ceil((full - 0.2f) / 0.1f)) + 1);
    EXPECT_EQ(line->GetPosition(0), WorldPoint(0, 0)) << "the first point stays on the first cell";
}

TEST_F(Gesture, TappingTheSameCellTwiceSubmitsThatCellAlone)
{
    Tap(5, 5);
    Tap(5, 5);
    EXPECT_TRUE(Found("o"));

    WaitOutHoldOff();
    Tap(6, 6);
    // Leaving the cell and coming back makes it the entered cell again, so the word is its single
    // letter.
    Hover(6, 7);
    Hover(6, 6);
    EXPECT_EQ(word->Text, "x");
    Tap(6, 6);
    EXPECT_EQ(line->StartColor, Invalid);
    EXPECT_FALSE(line->Enabled) << "a single cell is shorter than 0.2: hidden within the submit frame";
    EXPECT_EQ(word->Text, "");
}

TEST_F(Gesture, ADragOverAWordFindsItOnRelease)
{
    Press(0, 0);
    BeginDrag(0, 0);
    EXPECT_TRUE(line->Enabled);
    DragTo(0, 1);
    EXPECT_EQ(word->Text, "ca");
    EXPECT_EQ(line->StartColor, Active);
    EXPECT_EQ(line->GetPosition(1), WorldPoint(0, 1));
    DragTo(0, 2);
    DragTo(0, 3);
    EXPECT_EQ(word->Text, "cats");
    EXPECT_EQ(FoundCount(), 0u) << "nothing is judged while the button is down";
    Release(0, 3);
    EXPECT_TRUE(Found("cats"));
    // An accepted line disappears in the frame of the release, without sliding back.
    EXPECT_FALSE(line->Enabled);
}

TEST_F(Gesture, ADragReleasedAnywhereEndsInTheFirstFrameWithNothingPressed)
{
    Press(0, 3);
    BeginDrag(0, 3);
    DragTo(1, 3);
    DragTo(2, 3);
    DragTo(3, 3);
    // Off the grid, far below it.
    Send(PointerAction::Up, {540, 1900});
    Frame();
    // No cell lies under the release, so the selection ends because nothing is pressed any more.
    // It submits the cell entered last, (3, 3).
    EXPECT_TRUE(Found("sail"));
}

TEST_F(Gesture, AnOffLineDragKeepsTheLastStraightEndButSubmitsTheEnteredCell)
{
    Press(0, 0);
    BeginDrag(0, 0);
    DragTo(0, 1);
    // One row down and three columns across is neither level, upright nor diagonal. The cell is
    // still remembered as the entered one, and the release submits it.
    DragTo(1, 3); // off the line from (0, 0)
    EXPECT_EQ(line->GetPosition(1), WorldPoint(0, 1)) << "line and word stay at the last cell on the line";
    EXPECT_EQ(word->Text, "ca");
    EXPECT_EQ(line->StartColor, Active);
    Release(1, 3);
    EXPECT_TRUE(Found("offline")) << "the release submitted (0, 0) to (1, 3)";
}

TEST_F(Gesture, ASecondOffLineCellMovesTheLineThereInTheInvalidColour)
{
    Press(0, 0);
    BeginDrag(0, 0);
    DragTo(0, 1);
    DragTo(1, 3);
    // The cell entered before this one, (1, 3), is off the line too, so there is no straight end
    // left to keep. The line follows the pointer and the word is emptied.
    DragTo(2, 5);
    EXPECT_EQ(line->GetPosition(1), WorldPoint(2, 5));
    EXPECT_EQ(line->StartColor, Invalid);
    EXPECT_EQ(word->Text, "");
    DragTo(1, 3);
    EXPECT_EQ(line->GetPosition(1), WorldPoint(1, 3)) << "the previous end (2, 5) is off the line too";
    Release(1, 3);
    EXPECT_TRUE(Found("offline"));
}

TEST_F(Gesture, ADragBegunWhileATapWaitsSubmitsTheTapAndOpensNothingUntilItsOwnRelease)
{
    Tap(0, 0);
    Hover(0, 3);
    // The drag begins on (0, 3), the cell the pending selection entered last.
    Press(0, 3);
    // The start of the drag submits the waiting selection, (0, 0) to (0, 3), before any release.
    BeginDrag(0, 3);
    EXPECT_TRUE(Found("cats"));
    EXPECT_TRUE(Board().HighlitedCells().empty()) << "the drag started no highlight";
    DragTo(1, 3);
    DragTo(2, 3);
    EXPECT_EQ(word->Text, "cats") << "cells entered by that drag change nothing";

    // Its release is reported on (0, 3), where it began: that opens a tap selection there.
    Release(3, 3);
    // The drag went from (0, 3) to (3, 3), the very ends of "sail". It would have been found if
    // the drag had opened a selection of its own.
    EXPECT_FALSE(Found("sail"));
    // The pointer already rests on (3, 3), so it has to leave and return for that cell to be
    // entered.
    Hover(2, 3);
    Hover(3, 3);
    EXPECT_EQ(word->Text, "sail");
    Tap(3, 3);
    EXPECT_TRUE(Found("sail"));
}

TEST_F(Gesture, TheDragsOwnReleaseReachesItsFirstCellWhileTheDragIsOpen)
{
    Drag({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    ASSERT_TRUE(Found("cats"));
    WaitOutHoldOff();
    // Had the release on (0, 0) come after the release poll, it would have opened a tap there,
    // and this tap would submit (0, 0) to (1, 3).
    Tap(1, 3);
    EXPECT_FALSE(Found("offline"));
    EXPECT_EQ(At(1, 3).background->Color, GridTests::DistinctSetup().FirstLetterColor) << "a new selection opened here";
}

TEST_F(Gesture, AReversedSelectionIsRejected)
{
    // The same four cells as "cats", but submitted from (0, 3) to (0, 0). The order of the ends
    // counts, and no placement runs that way.
    Drag({{0, 3}, {0, 2}, {0, 1}, {0, 0}});
    EXPECT_EQ(word->Text, "stac");
    EXPECT_EQ(FoundCount(), 0u);
    EXPECT_EQ(line->StartColor, Invalid);
}

TEST_F(Gesture, InitializeClosesEverything)
{
    Tap(0, 0);
    Hover(0, 2);
    // Had the waiting tap on (0, 0) survived this call, the tap on (0, 3) would complete "cats".
    // Finding "sail" afterwards shows that the tap opened a selection at (0, 3).
    selection->Initialize(Board());
    EXPECT_EQ(word->Text, "");
    Tap(0, 3); // opens a new selection instead of submitting the old one
    EXPECT_EQ(FoundCount(), 0u);
    Hover(3, 3);
    Tap(3, 3);
    EXPECT_TRUE(Found("sail"));
}

TEST(SelectionLine, StraightLinesAreRowsColumnsAndDiagonals)
{
    TestSupport::GameFixture world;
    auto& a = world.scene->Root().CreateChild("A").AddComponent<CellController>();
    auto& b = world.scene->Root().CreateChild("B").AddComponent<CellController>();
    struct Case { int r0, c0, r1, c1; bool straight; };
    // A line is straight when the rows are equal, the columns are equal, or both differ by the
    // same amount. From (3, 3) to (0, 6) both differ by 3, while (7, 0) to (0, 6) is a near miss
    // with 7 and 6.
    const Case cases[] = {
        {3, 3, 3, 3, true}, {3, 3, 3, 0, true}, {3, 3, 7, 3, true}, {3, 3, 0, 6, true},
        {3, 3, 5, 1, true}, {3, 3, 4, 5, false}, {0, 0, 1, 3, false}, {7, 0, 0, 6, false},
    };
    for (const auto& c : cases) {
        a.RowIndex = c.r0, a.ColumnIndex = c.c0, b.RowIndex = c.r1, b.ColumnIndex = c.c1;
        EXPECT_EQ(WordSelectionController::IsValidSelection(a, b), c.straight) << c.r0 << "," << c.c0 << " " << c.r1 << "," << c.c1;
        // The rule gives the same answer with the ends swapped. A reversed word passes it and is
        // turned down only when the game looks for its placement.
        EXPECT_EQ(WordSelectionController::IsValidSelection(b, a), c.straight);
    }
}
