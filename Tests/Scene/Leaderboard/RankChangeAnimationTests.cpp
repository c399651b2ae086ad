/*
 * Runs the end-of-game leaderboard on simulated time and checks what a change of rank does to the
 * rows, the floating copy and the log. The tests seed computer players, call ShowWithAnimation
 * with the player's old and new entries, advance the world and then read labels, heights and row
 * order. The log serves as the timeline, so the wording of its messages is part of what is
 * checked. Row pointers taken before a run are read again after it, which relies on the screen
 * moving and hiding its rows instead of making new ones.
 */
#include "Tests/Scene/LeaderboardWorld.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/RankController.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tandorel;
using SceneTests::Descending;
using SceneTests::LeaderboardWorld;
using SceneTests::Numbers;
using SceneTests::Seed;

namespace {

// Unit of slack for the timeline checks, in seconds: 5 * Frame allows about 83 ms.
constexpr double Frame = 1.0 / 60;

RankData Entry(const std::string& nick, int points) { return {nick, points, true}; }

// The list content is the first child of its parent, so a copy is looked for as the second. With
// no second child the result is null.
RankController* Duplicate(const Leaderboard::LeaderboardScreen& screen)
{
    auto& viewport = *screen.rankingsRoot->Parent();
    return viewport.ChildCount() > 1 ? viewport.Child(1).GetComponent<RankController>() : nullptr;
}

// Reads the laid-out size, which is what the shrinking of a row changes, so full height before and
// after a run can be compared.
float Height(const RankController& row) { return row.Object().GetComponent<Platform::UI::RectTransform>()->Size().y; }

// Eight computer players at 100, 90, ..., 30 points on Easy.
const Seed Eight {{100, 90, 80, 70, 60, 50, 40, 30}, {}, {}};

} // namespace

TEST(RankChangeAnimation, PointsWithoutANewPlaceOnlyCountUp)
{
    // The seed runs from 1500 points down to 10. Both 0 and 5 lie below the last player, so the
    // place is 151 before and after.
    LeaderboardWorld world(Seed {Descending(150), {}, {}});
    auto& view = *world.endOfGame;
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 0), Entry("me", 5));
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(view.headerLabel->Text, "Easy");
    EXPECT_FALSE(view.scrollRect->Enabled);
    EXPECT_FALSE(view.mainMenuView);
    // Half a second ends before the points begin to count, which the climb test below puts at 1.0
    // s, so the old score must still be on the row.
    world.RunFor(0.5);
    // Shown in place, the player's row last of 151 where scrolls bring a row.
    auto* screenRect = view.Object().GetComponent<Platform::UI::RectTransform>();
    EXPECT_FLOAT_EQ(screenRect->WorldRect().x, 0.0f);
    auto* player = LeaderboardWorld::PlayerRow(view);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->positionText->Text, "151");
    EXPECT_EQ(player->pointsText->Text, "0");
    EXPECT_LT(LeaderboardWorld::OffsetFromScrollPivot(*player), 1.0f);
    world.RunFor(2.0);
    EXPECT_EQ(player->pointsText->Text, "5");
    EXPECT_EQ(player->positionText->Text, "151");
    world.RunFor(5.0);
    // Find gives -1 when no line matches. This shows that no copy was made at any time, which a
    // count of 0 at the end could not.
    EXPECT_EQ(world.Find("Creating duplicate").seconds, -1);
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
    EXPECT_FALSE(view.IsPlayingRankChange());
    // The window: 150 places above and none below, every row numbered by its place.
    EXPECT_EQ(LeaderboardWorld::Places(view), Numbers(1, 151));
}

TEST(RankChangeAnimation, ClimbFromSixthToFourthFollowsTheTimeline)
{
    LeaderboardWorld world(Eight);
    auto& view = *world.endOfGame;
    // Log times count from the making of the world, so the moment of the showing is subtracted
    // from each of them below.
    const double start = world.Now();
    // 55 points is place 6; 75 points is place 4.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 75));
    auto* player = LeaderboardWorld::PlayerRow(view);
    ASSERT_NE(player, nullptr);
    // Taken before the row starts to shrink, as the measure for every row at the end.
    const float rowHeight = Height(*player);

    // 4 s lies between the start of the scroll at 2.4 s and the drop, which the next test finds
    // between 5.6 and 5.8 s.
    world.RunFor(4.0);
    // Mid-way the copy floats beside the list with a place between 6 and 4, the row is gone.
    RankController* copy = Duplicate(view);
    ASSERT_NE(copy, nullptr);
    // The exact number depends on the frame reached, so only the range from the new place to the
    // old one is checked.
    int counted = std::stoi(copy->positionText->Text);
    EXPECT_GE(counted, 4);
    EXPECT_LE(counted, 6);
    EXPECT_EQ(copy->pointsText->Text, "75");
    EXPECT_TRUE(copy->IsLocalPlayer);
    // This needs the pointer taken earlier: PlayerRow looks at active rows only and would not find
    // the hidden one.
    EXPECT_FALSE(player->Object().ActiveSelf());
    // Brings the run to 7 s, after the copy is gone, so the log holds the whole timeline.
    world.RunFor(3.0);

    struct Event { const char* line; double at; };
    // Times are seconds after the showing. Find returns the first match, so "Size end" here
    // belongs to the opening scroll and not to the climb.
    const Event events[] = {
        {"Size start", 0.0},        {"Size end", 0.3},          {"Animating points", 1.0}, {"Creating duplicate", 1.7},
        {"Shrinking original", 1.7}, {"Scrolling", 2.4},
    };
    for (const auto& e : events) {
        auto line = world.Find(e.line);
        // A missing line has time -1 and stops the test here, before the time checks could report
        // a misleading difference.
        ASSERT_GE(line.seconds, 0) << e.line;
        // Never early; each wait before it may end up to a frame late.
        EXPECT_GE(line.seconds - start, e.at - 1e-6) << e.line;
        EXPECT_LE(line.seconds - start, e.at + 5 * Frame) << e.line;
    }
    // The second scroll's logs come 300 ms after "Scrolling".
    int scrollEnds = 0;
    // Find cannot reach a second match, so the lines are walked by hand. Calling rfind with
    // position 0 tests whether the line starts with the text.
    for (const auto& line : world.lines)
        if (line.text.rfind("Size end", 0) == 0) {
            ++scrollEnds;
            if (scrollEnds == 2) {
                EXPECT_GE(line.seconds - start, 2.7 - 1e-6);
                // One more wait comes before this line than before "Scrolling", hence six frames
                // of slack instead of five.
                EXPECT_LE(line.seconds - start, 2.7 + 6 * Frame);
            }
        }
    // One scroll brings the old place into view and one follows the climb; a third would mean that
    // something scrolled again.
    EXPECT_EQ(scrollEnds, 2);

    // Places 1 to 3 kept, the player 4th, the two overtaken players 5 and 6, the rest as before.
    EXPECT_EQ(LeaderboardWorld::Places(view), Numbers(1, 9));
    // Index i holds place i + 1. The players with 70 and 60 points move from places 4 and 5 to 5
    // and 6, while 80 stays third and 50 stays seventh.
    auto rows = LeaderboardWorld::ShownRows(view);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_TRUE(rows[3]->IsLocalPlayer);
    EXPECT_EQ(rows[3]->pointsText->Text, "75");
    EXPECT_EQ(rows[4]->pointsText->Text, "70");
    EXPECT_EQ(rows[5]->pointsText->Text, "60");
    EXPECT_EQ(rows[6]->pointsText->Text, "50");
    EXPECT_EQ(rows[2]->pointsText->Text, "80");
    // The row was shrunk on the way, so a height left unrestored would show here.
    for (auto* row : rows) EXPECT_FLOAT_EQ(Height(*row), rowHeight) << row->positionText->Text;
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
    EXPECT_FALSE(view.IsPlayingRankChange());
    // The new place is brought to where the player's row stood.
    EXPECT_LT(LeaderboardWorld::OffsetFromScrollPivot(*rows[3]), 1.0f);
}

TEST(RankChangeAnimation, TheDropAndTheCopysEndComeOnTime)
{
    LeaderboardWorld world(Eight);
    auto& view = *world.endOfGame;
    // The same climb as in the test before: five players have more than 55 points and three have
    // more than 75, so 6th becomes 4th.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 75));
    auto* player = LeaderboardWorld::PlayerRow(view);
    // The checks at 5.6 and 5.8 s bracket the moment when the row reappears at its new place.
    world.RunFor(5.6);
    EXPECT_FALSE(player->Object().ActiveSelf());
    world.RunFor(0.2);
    EXPECT_TRUE(player->Object().ActiveSelf());
    EXPECT_EQ(player->positionText->Text, "4");
    // Row and copy exist together for a while: the copy is still there at 6.3 s and gone by 6.5 s.
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 1);
    world.RunFor(0.5); // 6.3 s
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 1);
    world.RunFor(0.2);
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
}

TEST(RankChangeAnimation, ReachingFirstPlaceTurnsTheCopyBronzeSilverGold)
{
    LeaderboardWorld world(Eight);
    auto& view = *world.endOfGame;
    // 500 points beat the leader's 100, so the climb goes from 6th to 1st through all three medal
    // places.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 500));
    world.RunFor(2.5);
    RankController* copy = Duplicate(view);
    ASSERT_NE(copy, nullptr);
    std::vector<Platform::Color> seen;
    // The copy is looked up again before each read, so the loop ends when it is removed, and 200
    // frames bound it otherwise.
    for (int i = 0; i < 200 && Duplicate(view) == copy; ++i) {
        Platform::Color now = copy->positionBackground->Color;
        // Only changes are kept, so a colour that lasts many frames counts once.
        if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
        world.Frame();
    }
    // The colours are read from the copy, so it must outlive the loop. At 60 frames a second, 200
    // frames after 2.5 s end near 5.8 s, before the copy goes.
    std::vector<Platform::Color> medals {copy->colorRankBronze, copy->colorRankSilver, copy->colorRankGold};
    // The player's own colour and three medals make four. The check also keeps seen.end() - 3
    // inside the vector.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), copy->colorRankLocalPlayer);
    EXPECT_EQ(std::vector<Platform::Color>(seen.end() - 3, seen.end()), medals);
    world.RunFor(2.0);
    auto rows = LeaderboardWorld::ShownRows(view);
    EXPECT_TRUE(rows[0]->IsLocalPlayer);
    EXPECT_EQ(rows[0]->positionText->Text, "1");
    EXPECT_EQ(rows[0]->positionBackground->Color, rows[0]->colorRankGold);
    EXPECT_EQ(rows[1]->positionText->Text, "2");
    // The former leader is pushed down by exactly one place.
    EXPECT_EQ(rows[1]->pointsText->Text, "100");
}

TEST(RankChangeAnimation, EqualPointsWithTheComputerPlayerAboveCountAsAPlaceGained)
{
    LeaderboardWorld world(Eight);
    // Four players have more than 60 points, and the tie with the fifth goes to the local player,
    // who takes place 5 and pushes the other to 6.
    world.endOfGame->ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 60));
    world.RunFor(7.0);
    auto rows = LeaderboardWorld::ShownRows(*world.endOfGame);
    EXPECT_TRUE(rows[4]->IsLocalPlayer);
    EXPECT_EQ(rows[4]->positionText->Text, "5");
    EXPECT_EQ(rows[5]->pointsText->Text, "60");
    EXPECT_EQ(rows[5]->positionText->Text, "6");
}

TEST(RankChangeAnimation, PlaceTwoHundredShowsPlacesFiftyToTwoHundredTwenty)
{
    LeaderboardWorld world(Seed {Descending(230), {}, {}});
    // 199 computer players have more than 315 points.
    world.endOfGame->ShowWithAnimation(Difficulties::Easy, Entry("me", 315), Entry("me", 320));
    world.RunFor(0.5);
    // The window reaches 150 places up and 20 down from the old place: 200 - 150 = 50 and 200 + 20
    // = 220.
    EXPECT_EQ(LeaderboardWorld::Places(*world.endOfGame), Numbers(50, 220));
    world.RunFor(7.0);
    // With 320 points the player ties with one computer player. The 198 from 330 to 2300 stay
    // ahead, which gives place 199.
    EXPECT_EQ(LeaderboardWorld::PlayerRow(*world.endOfGame)->positionText->Text, "199");
}

TEST(RankChangeAnimation, AClimbBeyondTheWindowLandsAtItsTopWithAnErrorLine)
{
    LeaderboardWorld world(Seed {Descending(200), {}, {}});
    auto& view = *world.endOfGame;
    // 0 points is place 201 of 201, so the window holds places 51 to 201. 5000 points is place 1,
    // for which there is no row.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 0), Entry("me", 5000));
    world.RunFor(7.5);
    EXPECT_NE(world.Find("beyond the rows on screen").text, "");
    auto rows = LeaderboardWorld::ShownRows(view);
    // The window keeps its 151 rows; none is added for the places between 1 and 52.
    ASSERT_EQ(rows.size(), 151u);
    EXPECT_TRUE(rows[0]->IsLocalPlayer);
    // The row shows the true place although it stands in the window's top slot, so the numbers
    // jump from 1 to 52.
    EXPECT_EQ(rows[0]->positionText->Text, "1");
    // The computer players on screen each moved one place down.
    EXPECT_EQ(rows[1]->positionText->Text, "52");
    EXPECT_EQ(rows.back()->positionText->Text, "201");
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
    EXPECT_FALSE(view.IsPlayingRankChange());
}

TEST(RankChangeAnimation, AFewComputerPlayersAreAllInTheWindow)
{
    LeaderboardWorld world(Seed {{50, 40, 30, 20, 10}, {}, {}});
    // 0 points is last of six. With 45 only the player with 50 stays ahead, so the climb ends at
    // place 2.
    world.endOfGame->ShowWithAnimation(Difficulties::Easy, Entry("me", 0), Entry("me", 45));
    world.RunFor(0.5);
    // 150 places above the 6th would start below 1, so the window is cut off at place 1.
    EXPECT_EQ(LeaderboardWorld::Places(*world.endOfGame), Numbers(1, 6));
    world.RunFor(7.0);
    EXPECT_EQ(LeaderboardWorld::Places(*world.endOfGame), Numbers(1, 6));
    EXPECT_TRUE(LeaderboardWorld::ShownRows(*world.endOfGame)[1]->IsLocalPlayer);
}

TEST(RankChangeAnimation, AShowingWhileItRunsCancelsItAndRemovesTheCopy)
{
    LeaderboardWorld world(Eight);
    auto& view = *world.endOfGame;
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 75));
    auto* player = LeaderboardWorld::PlayerRow(view);
    const float rowHeight = Height(*player);
    world.RunFor(2.0); // the row is shrinking under its copy
    ASSERT_EQ(LeaderboardWorld::Duplicates(view), 1);
    ASSERT_LT(Height(*player), rowHeight);

    // The checks follow without a frame in between, so the call itself must cancel the animation,
    // remove the copy and restore the rows.
    view.Show(Difficulties::Easy, false);
    EXPECT_FALSE(view.IsPlayingRankChange());
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
    // The lines up to here rightly contain "Creating duplicate" from the first run, so only later
    // ones are searched.
    size_t linesBefore = world.lines.size();
    // The cancelled run had about 4.5 s left, so any step still pending would come due within
    // these six seconds.
    world.RunFor(6.0);
    for (size_t i = linesBefore; i < world.lines.size(); ++i) {
        EXPECT_EQ(world.lines[i].text.find("Scrolling"), std::string::npos);
        EXPECT_EQ(world.lines[i].text.find("Creating"), std::string::npos);
    }
    // The menu view's rows stand as filled: the player last with the stored 0 points, every
    // row full height.
    auto rows = LeaderboardWorld::ShownRows(view);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_TRUE(rows[8]->IsLocalPlayer);
    EXPECT_EQ(rows[8]->positionText->Text, "9");
    EXPECT_EQ(LeaderboardWorld::Places(view), Numbers(1, 9));
    for (auto* row : rows) EXPECT_FLOAT_EQ(Height(*row), rowHeight);

    // A second end-of-game showing while one runs starts over cleanly.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 75));
    // 3 s is inside the scroll, a later stage than the one interrupted above.
    world.RunFor(3.0);
    // Three players are ahead of 75 points and only the leader is ahead of 95, so this run goes
    // from 4th to 2nd.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 75), Entry("me", 95));
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
    world.RunFor(7.0);
    rows = LeaderboardWorld::ShownRows(view);
    EXPECT_TRUE(rows[1]->IsLocalPlayer);
    EXPECT_EQ(rows[1]->positionText->Text, "2");
    EXPECT_EQ(LeaderboardWorld::Places(view), Numbers(1, 9));
    for (auto* row : rows) EXPECT_FLOAT_EQ(Height(*row), rowHeight);
}

TEST(RankChangeAnimation, ContinueDuringTheScrollShowsTheMenuAndTheRestRunsHidden)
{
    LeaderboardWorld world(Eight);
    auto& view = *world.endOfGame;
    // Hidden first, so that finding it active later proves that leaving the leaderboard showed it.
    world.mainMenu->SetActive(false);
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 55), Entry("me", 75));
    world.RunFor(3.0);
    // The tap goes through the pointer router at the button's centre, so the button has to be
    // reachable on the canvas, not merely wired.
    world.Tap(view.continueButton->Object());
    EXPECT_FALSE(view.Object().ActiveSelf());
    EXPECT_TRUE(world.mainMenu->ActiveSelf());
    EXPECT_TRUE(world.controller->UserData()->IsNotificationPersissionRequested2);
    // The view is inactive from here on, yet the row must still reach place 4 and the copy must
    // still be removed.
    world.RunFor(4.0);
    EXPECT_EQ(LeaderboardWorld::Duplicates(view), 0);
    EXPECT_EQ(LeaderboardWorld::PlayerRow(view)->positionText->Text, "4");

    // The back key leaves it as Continue does.
    world.mainMenu->SetActive(false);
    // Equal entries give no change of place, so only the key's effect is under test.
    view.ShowWithAnimation(Difficulties::Easy, Entry("me", 75), Entry("me", 75));
    world.RunFor(1.0);
    world.Press(Platform::Input::Key::Escape);
    EXPECT_FALSE(view.Object().ActiveSelf());
    EXPECT_TRUE(world.mainMenu->ActiveSelf());
}

TEST(RankChangeAnimation, APoolTooSmallForThePlayerOpensTheScreenWithAnErrorLine)
{
    LeaderboardWorld world(Seed {Descending(100), {}, {}});
    // 0 points is place 101 behind 100 players, far more than 20 rows can reach. The size is set
    // before the showing that fills the rows.
    world.endOfGame->poolSize = 20;
    world.endOfGame->ShowWithAnimation(Difficulties::Easy, Entry("me", 0), Entry("me", 500));
    EXPECT_TRUE(world.endOfGame->Object().ActiveSelf());
    EXPECT_NE(world.Find("too few for the player's place 101").text, "");
    // Long enough for a whole rank change, so a copy made or left in spite of the error would be
    // noticed.
    world.RunFor(7.0);
    EXPECT_EQ(LeaderboardWorld::Duplicates(*world.endOfGame), 0);
}
