/*
 * Checks the leaderboard as opened from the menu: which places it lists, where it scrolls and how
 * its tabs change the difficulty. Each test seeds a LeaderboardWorld with the computer players'
 * points for Easy, Medium and Hard in that order; the player is not in the seed and adds one place
 * to each list. A score is set before Show, which fills the rows at once, while scrolls and tab
 * fades need time to be run forward before they are checked. Rows are pooled and reused, so the
 * tests look at the shown ones.
 */
#include "Tests/Scene/LeaderboardWorld.h"

#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/Leaderboard/LeaderboardTabController.h"
#include "Scripts/RankController.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using SceneTests::Descending;
using SceneTests::LeaderboardWorld;
using SceneTests::Numbers;
using SceneTests::Seed;

namespace {

void SetScore(GameController& controller, Difficulties difficulty, int points)
{
    auto& user = *controller.UserData();
    // The scores are optional and absent until the first is stored; the map is made here so that
    // the other difficulties keep what they have.
    if (!user.Score) user.Score.emplace();
    (*user.Score)[difficulty] = points;
}

// Compares the vertical extent only, with half a unit of slack at each edge for rounding.
bool Inside(const Platform::UI::Rect& inner, const Platform::UI::Rect& outer)
{
    return inner.y >= outer.y - 0.5f && inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

} // namespace

TEST(LeaderboardMenuView, ShowsTheRowRuleAroundThePlayerAndScrollsToTheirRow)
{
    // 100 computer players at 1000 down to 10 points; 265 points is place 75.
    LeaderboardWorld world(Seed {Descending(100), Descending(20), Descending(150)});
    SetScore(*world.controller, Difficulties::Easy, 265);
    world.menuView->Show(Difficulties::Easy, false);
    EXPECT_TRUE(world.menuView->Object().ActiveInHierarchy());
    world.RunFor(1.5);

    // Places 1 to 30 are all listed, and so are those from 30 above the player (75 - 30 = 45) to
    // the end. Of 31 to 44 in between, only 40 has a row.
    std::vector<std::string> expected = Numbers(1, 30);
    expected.push_back("40");
    for (const auto& n : Numbers(45, 101)) expected.push_back(n);
    EXPECT_EQ(LeaderboardWorld::Places(*world.menuView), expected);
    auto* player = LeaderboardWorld::PlayerRow(*world.menuView);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->positionText->Text, "75");
    EXPECT_EQ(player->pointsText->Text, "265");
    EXPECT_EQ(player->NickName(), world.controller->NickName());
    EXPECT_LT(LeaderboardWorld::OffsetFromScrollPivot(*player), 1.0f);
    // After the automatic scroll the list must be free to be dragged again.
    EXPECT_TRUE(world.menuView->scrollRect->Enabled);
    // Every other row is a computer player's.
    int local = 0;
    for (auto* row : LeaderboardWorld::ShownRows(*world.menuView)) local += row->IsLocalPlayer ? 1 : 0;
    EXPECT_EQ(local, 1);
}

TEST(LeaderboardMenuView, AShortListShowsEveryPlaceAndTheLastPlaceStaysInView)
{
    LeaderboardWorld world(Seed {Descending(20), {}, Descending(150)});
    // No points yet: the player is last of 21, every row numbered, the rest of the pool hidden.
    world.menuView->Show(Difficulties::Easy, false);
    world.RunFor(1.5);
    EXPECT_EQ(LeaderboardWorld::Places(*world.menuView), Numbers(1, 21));
    // This counts the whole pool, hidden rows included, and not the 21 rows on view.
    EXPECT_EQ(world.menuView->RanksControllers().size(), 171u);

    // Last of 151: 70 rows; the list stops at its end with the player's row in sight.
    world.menuView->Show(Difficulties::Hard, false);
    world.RunFor(1.5);
    auto places = LeaderboardWorld::Places(*world.menuView);
    // The row rule again: 1 to 30, the tens from 40 to 120, and 121 to 151 make 30 + 9 + 31 = 70.
    // A last place cannot be centred, so the check below asks only that the row is within the
    // viewport.
    EXPECT_EQ(places.size(), 70u);
    auto* player = LeaderboardWorld::PlayerRow(*world.menuView);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->positionText->Text, "151");
    EXPECT_EQ(places.back(), "151");
    auto* viewport = world.menuView->rankingsRoot->Parent()->GetComponent<Platform::UI::RectTransform>();
    EXPECT_TRUE(Inside(player->Object().GetComponent<Platform::UI::RectTransform>()->WorldRect(), viewport->WorldRect()));

    // A difficulty with no computer player at all: the player alone, at place 1.
    world.menuView->Show(Difficulties::Medium, false);
    world.RunFor(1.5);
    EXPECT_EQ(LeaderboardWorld::Places(*world.menuView), Numbers(1, 1));
}

// One player has more than 200 points, so the local player takes place 2 and the equals follow at
// 3 and 4: a tie does not share a number.
TEST(LeaderboardMenuView, ThePlayerStandsAboveAComputerPlayerWithTheSamePoints)
{
    LeaderboardWorld world(Seed {{300, 200, 200, 100}, {}, {}});
    SetScore(*world.controller, Difficulties::Easy, 200);
    world.menuView->Show(Difficulties::Easy, false);
    auto rows = LeaderboardWorld::ShownRows(*world.menuView);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FALSE(rows[0]->IsLocalPlayer);
    EXPECT_TRUE(rows[1]->IsLocalPlayer);
    EXPECT_EQ(rows[1]->positionText->Text, "2");
    EXPECT_EQ(rows[2]->pointsText->Text, "200");
    EXPECT_EQ(rows[2]->positionText->Text, "3");
}

TEST(LeaderboardMenuView, TabsSwitchTheDifficultyAndTheShownTabDoesNothing)
{
    LeaderboardWorld world(Seed {Descending(30), Descending(40), Descending(50)});
    auto& view = *world.menuView;
    view.Show(Difficulties::Easy, false);
    world.Frame();
    // From the menu the tab colours change at once.
    EXPECT_FLOAT_EQ(view.easyTabController->buttonBackground->Color.a, 1.0f);
    EXPECT_EQ(view.easyTabController->buttonLabel->Color, view.easyTabController->highlitedFontColor);
    EXPECT_FLOAT_EQ(view.mediumTabController->buttonBackground->Color.a, 0.0f);
    EXPECT_EQ(view.mediumTabController->buttonLabel->Color, view.mediumTabController->defaultFontColor);

    // A difficulty tab refills the list and its mark fades in over 0.3 s.
    world.Tap(view.mediumTabController->Object());
    EXPECT_EQ(view.CurrentDifficulty(), Difficulties::Medium);
    EXPECT_EQ(LeaderboardWorld::Places(view).size(), 41u);
    // 0.1 s into a 0.3 s fade the opacity must lie strictly between its ends; the next run brings
    // the total to 0.4 s, past the end.
    world.RunFor(0.1);
    float midway = view.mediumTabController->buttonBackground->Color.a;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    EXPECT_EQ(view.easyTabController->buttonLabel->Color, view.easyTabController->defaultFontColor);
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(view.mediumTabController->buttonBackground->Color.a, 1.0f);
    EXPECT_FLOAT_EQ(view.easyTabController->buttonBackground->Color.a, 0.0f);
    EXPECT_EQ(view.mediumTabController->buttonLabel->Color, view.mediumTabController->highlitedFontColor);

    // The tab already shown: no refill (a row changed by hand stays as it is).
    auto* first = LeaderboardWorld::ShownRows(view).front();
    first->pointsText->Text = "touched";
    world.Tap(view.mediumTabController->Object());
    EXPECT_EQ(first->pointsText->Text, "touched");
    world.Tap(view.hardTabController->Object());
    EXPECT_EQ(LeaderboardWorld::Places(view).size(), 51u);
    EXPECT_NE(first->pointsText->Text, "touched");
}

TEST(LeaderboardMenuView, LeftoverCopiesBesideTheListGoAtTheNextShowing)
{
    LeaderboardWorld world(Seed {Descending(10), {}, {}});
    // The list's root should be the viewport's only child; the copies added here are siblings that
    // Show has to remove without touching the root.
    auto& viewport = *world.menuView->rankingsRoot->Parent();
    viewport.CreateChild("Copy1");
    viewport.CreateChild("Copy2");
    viewport.CreateChild("Copy3");
    world.menuView->Show(Difficulties::Easy, false);
    EXPECT_EQ(viewport.ChildCount(), 1);
    EXPECT_EQ(&viewport.Child(0), world.menuView->rankingsRoot);
}

TEST(LeaderboardMenuView, APoolTooSmallForThePlayerSkipsTheScrollWithAnErrorLine)
{
    LeaderboardWorld world(Seed {Descending(100), {}, {}});
    // Set before the first Show. The player has no points and so stands at 101, far beyond what
    // ten rows can reach.
    world.menuView->poolSize = 10;
    world.menuView->Show(Difficulties::Easy, false);
    world.RunFor(1.5);
    EXPECT_EQ(LeaderboardWorld::Places(*world.menuView), Numbers(1, 10));
    EXPECT_EQ(LeaderboardWorld::PlayerRow(*world.menuView), nullptr);
    EXPECT_NE(world.Find("has no row for the player").text, "");
    // A time of -1 stands for a line that was never logged: the scroll did not begin.
    EXPECT_EQ(world.Find("Size start").seconds, -1);
}

TEST(LeaderboardMenuView, ADifficultyMissingFromTheRecordFailsBeforeTheScreenShows)
{
    LeaderboardWorld world(Seed {Descending(10), Descending(10), Descending(10)});
    // The entry itself is removed, unlike an empty list, which is valid and shows the player
    // alone.
    world.controller->Leaderboard()->Leaderboards->erase(Difficulties::Hard);
    world.menuView->Show(Difficulties::Easy, false);
    // Hidden again so that the failing Show starts from an inactive screen; if it activated the
    // screen before throwing, the last check would see it.
    world.menuView->Object().SetActive(false);
    EXPECT_THROW(world.menuView->Show(Difficulties::Hard, false), std::out_of_range);
    EXPECT_FALSE(world.menuView->Object().ActiveSelf());
    // Through its tab the failure is logged and the shown list stays.
    world.menuView->Show(Difficulties::Easy, false);
    // A tap has no caller to catch the exception, so here the failure appears as a log line. The
    // 11 rows afterwards are still Easy's ten computer players and the player.
    world.Tap(world.menuView->hardTabController->Object());
    EXPECT_NE(world.Find("no list of players for Hard").text, "");
    EXPECT_EQ(LeaderboardWorld::Places(*world.menuView).size(), 11u);
}
