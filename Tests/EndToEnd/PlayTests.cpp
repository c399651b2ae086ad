/*
 * Plays whole games through the pointer: a board dealt from the menu, words found by drag or by
 * two taps, the clock, saving and restoring, and giving up. The tests take the placements from the
 * board data, turn them into cell paths with PlayWorld's helpers, and compare the game's record
 * with what the board and the word list show. Short runs of the clock between two words let the
 * hold-off after a found word or a rejected try pass. The store lives through a restart while the
 * scene does not, so whatever is compared across one is copied beforehand.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Json/Json.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"
#include "Scripts/PersistedData.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using EndToEnd::PlayWorld;

namespace {

class Play : public ::testing::Test, public PlayWorld {
protected:
    // Looked up anew at each call, because a restart replaces the scene with its controller; a
    // reference kept from before it would dangle.
    const Game& CurrentGame() { return *Controller().UserData()->LastGame; }
    const BoardData& Data() { return *Controller().Data(); }
    size_t Found() { return CurrentGame().FoundWords.size(); }

    // A placement run the other way: its last cell first.
    static Placement Reversed(const Placement& p)
    {
        // Swaps both ends and keeps the word, so (2,1) to (2,5) becomes (2,5) to (2,1) and the
        // drag enters the same cells from the last letter.
        Placement r = p;
        std::swap(r.StartingRowIndex, r.EndingRowIndex);
        std::swap(r.StartingColumnIndex, r.EndingColumnIndex);
        return r;
    }

    bool StruckThrough(const std::string& word)
    {
        // A word with no item in the list counts as not struck through.
        auto* item = Controller().wordsController->ItemOf(word);
        return item && Platform::UI::HasStyle(item->label->FontStyle, Platform::UI::FontStyles::Strikethrough);
    }
};

} // namespace

TEST_F(Play, TheMenuChainDealsTheFirstBoardOfTheList)
{
    ASSERT_TRUE(Find("MainMenu")->ActiveSelf());
    StartFromMenu("English", "Animals", "Easy");
    EXPECT_FALSE(Find("MainMenu")->ActiveSelf());
    EXPECT_EQ(CurrentGame().Name, "en-animals-easy-001");
    EXPECT_EQ(CurrentGame().Difficulty, Difficulties::Easy);
    EXPECT_FALSE(Controller().IsOnboarding()) << "the onboarding's close button finished it";
    EXPECT_TRUE(Controller().easyBoardController->Object().ActiveInHierarchy());
    // The far corner of the 8 by 8 board, so the letters were laid out to the last cell.
    EXPECT_EQ(Board().CellAt(7, 7)->Letter(), Data().Board[7][7]);
}

TEST_F(Play, WordsAreFoundByADragAndByTwoTapsButNotBackwards)
{
    StartFromMenu("English", "Animals", "Easy");
    const auto& placements = Data().Placements;
    ASSERT_GE(placements.size(), 3u);

    DragWord(Reversed(placements[0]));
    EXPECT_EQ(Found(), 0u) << "last letter to first is no word";

    // Longer than the 300 ms hold-off, which would otherwise swallow the next drag.
    RunFor(0.4);
    DragWord(placements[0]);
    EXPECT_TRUE(CurrentGame().FoundWords.contains(placements[0].Word));
    EXPECT_TRUE(StruckThrough(placements[0].Word));
    EXPECT_TRUE(Cell(placements[0].StartingRowIndex, placements[0].StartingColumnIndex).IsFound);

    RunFor(0.4);
    // The second way to select: one tap on each end. The tap on the first letter must leave the
    // count at 1, the word found by the drag.
    TapCell(placements[1].StartingRowIndex, placements[1].StartingColumnIndex);
    EXPECT_EQ(Found(), 1u) << "one tap only opens a selection";
    TapCell(placements[1].EndingRowIndex, placements[1].EndingColumnIndex);
    EXPECT_TRUE(CurrentGame().FoundWords.contains(placements[1].Word));
    EXPECT_EQ(Found(), 2u);
}

TEST_F(Play, ADragThatLeavesItsLineSubmitsTheCellEnteredLast)
{
    StartFromMenu("English", "Animals", "Easy");
    const Placement& p = Data().Placements[0];
    // Along the word, then one step off its line, released there.
    auto path = CellsOf(p);
    // A neighbour of the last cell that lies on no straight line from the first.
    auto [lr, lc] = path.back();
    // Stays at -1 when no candidate fits, which the assertion after the loop reports.
    std::pair<int, int> off {-1, -1};
    for (auto [r, c] : {std::pair {lr + 1, lc + 2}, std::pair {lr - 1, lc + 2}, std::pair {lr + 1, lc - 2}, std::pair {lr - 1, lc - 2},
                        std::pair {lr + 2, lc + 1}, std::pair {lr - 2, lc - 1}, std::pair {lr + 2, lc - 1}, std::pair {lr - 2, lc + 1}}) {
        // Distances from the word's first cell: 0 in either means the same row or column, equal
        // ones a diagonal. For a word from (0,0) to (0,4) the first candidate is (1,6), with 1 and
        // 6, so it is taken.
        int a = std::abs(r - p.StartingRowIndex), b = std::abs(c - p.StartingColumnIndex);
        if (r >= 0 && c >= 0 && r < 8 && c < 8 && a != 0 && b != 0 && a != b) {
            off = {r, c};
            break;
        }
    }
    ASSERT_NE(off.first, -1);
    path.push_back(off);
    DragCells(path);
    EXPECT_EQ(Found(), 0u) << "the release submits the off-line cell, which is rejected";
}

TEST_F(Play, AWholeEasyBoardIsPlayedToItsLastWord)
{
    StartFromMenu("English", "Food", "Easy");
    // A copy, so the loop does not lean on the board data while the game reaches its end.
    const auto placements = Data().Placements;
    for (size_t i = 0; i < placements.size(); ++i) {
        RunFor(0.35); // past the 300 ms hold-off of the rays
        DragWord(placements[i]);
        // Stops at the first word that is not counted, since each later count would be wrong as
        // well.
        ASSERT_EQ(Found(), i + 1) << placements[i].Word;
    }
    EXPECT_TRUE(CurrentGame().IsFinished);
    EXPECT_FALSE(Find("MainMenu")->ActiveSelf()) << "the finished board stays for its end sequence";
    EXPECT_TRUE(Controller().easyBoardController->Object().ActiveSelf());
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) {
            // Words may cross, so a cell counts as soon as one path holds it. The comparison works
            // both ways: every letter of a word is marked, and no other cell is.
            bool onAWord = false;
            for (const auto& p : placements)
                for (auto cell : CellsOf(p)) onAWord = onAWord || cell == std::pair {r, c};
            EXPECT_EQ(CurrentGame().BoardCompleted(r, c), onAWord) << r << "," << c;
        }
}

TEST_F(Play, AnUnfinishedGameComesBackAfterARestart)
{
    StartFromMenu("English", "Animals", "Medium");
    // Copied, as are the name and the duration below, because the restart destroys the board data
    // they come from.
    const auto placements = Data().Placements;
    RunFor(0.35);
    DragWord(placements[0]);
    RunFor(0.35);
    // Leaves out the word at index 1, so the restored list must tell found from unfound and not
    // just count.
    DragWord(placements[2]);
    RunFor(20.0);
    auto savedName = CurrentGame().Name;
    auto savedDuration = CurrentGame().Duration;
    ASSERT_GT(savedDuration.TotalSeconds(), 19.0);
    // Give the save loop its 5 seconds, then close the game without another write.
    RunFor(5.1);
    // Read from the store and not from the running game: the last write may be seconds older than
    // the clock on the screen, and the new run can only go on from what was written.
    auto stored = Platform::Json::Read<PersistedUserData>(store->GetString("userData"));
    ASSERT_TRUE(stored.value && stored.value->LastGame) << stored.error;
    auto storedDuration = stored.value->LastGame->Duration;

    Restart();
    EXPECT_FALSE(Find("MainMenu")->ActiveSelf());
    EXPECT_EQ(CurrentGame().Name, savedName);
    EXPECT_EQ(Found(), 2u);
    EXPECT_TRUE(StruckThrough(placements[0].Word));
    EXPECT_TRUE(StruckThrough(placements[2].Word));
    EXPECT_FALSE(StruckThrough(placements[1].Word));
    EXPECT_TRUE(Cell(placements[2].EndingRowIndex, placements[2].EndingColumnIndex).IsFound);
    // The first cell of an unfound word may also belong to a found one. So a found cell is
    // accepted here if the game's record marks it as completed too.
    EXPECT_FALSE(Cell(placements[1].StartingRowIndex, placements[1].StartingColumnIndex).IsFound
                 && !CurrentGame().BoardCompleted(placements[1].StartingRowIndex, placements[1].StartingColumnIndex));
    // The clock goes on from the stored duration.
    Frame();
    // The tolerance of 0.05 s is three frames, room for the first frame of the new run.
    EXPECT_NEAR(CurrentGame().Duration.TotalSeconds(), storedDuration.TotalSeconds(), 0.05);
    RunFor(3.0);
    EXPECT_NEAR(CurrentGame().Duration.TotalSeconds(), storedDuration.TotalSeconds() + 3.0, 0.05);
}

TEST_F(Play, TheClockLeavesOutALongGap)
{
    StartFromMenu("English", "Animals", "Easy");
    RunFor(2.0);
    auto before = CurrentGame().Duration;
    clock.Advance(Platform::TimeSpan::FromSeconds(30)); // the app in the background
    Frame();
    RunFor(1.0);
    // One frame after the gap and one second of frames are left to count. With the gap included
    // the difference would be about 31 seconds.
    EXPECT_NEAR((CurrentGame().Duration - before).TotalSeconds(), 1.0 + 1.0 / 60, 0.05);
}

TEST_F(Play, QuittingFromTheBackButtonAbandonsTheBoard)
{
    StartFromMenu("English", "Animals", "Easy");
    TapObject("TopBar/BackButton");
    EXPECT_TRUE(Find("ReturnToMenuPopup")->ActiveSelf());
    TapObject("ReturnToMenuPopup/Card/CancelButton");
    EXPECT_FALSE(Find("ReturnToMenuPopup")->ActiveSelf());
    // Cancelling must leave the game open, or the second press of the back button would not test a
    // running game.
    EXPECT_FALSE(CurrentGame().IsFinished);
    TapObject("TopBar/BackButton");
    TapObject("ReturnToMenuPopup/Card/YesButton");
    // After the way back to the menu the last game is still the abandoned one, now marked as
    // finished.
    EXPECT_TRUE(CurrentGame().IsFinished);
    EXPECT_TRUE(Find("MainMenu")->ActiveSelf());
    // The next game of that list is the next board.
    StartFromMenu("English", "Animals", "Easy");
    EXPECT_EQ(CurrentGame().Name, "en-animals-easy-002");
}
