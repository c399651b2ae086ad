/*
 * Checks the older leaderboard screen, which the fixture assembles by hand on the canvas of a
 * LeaderboardWorld and connects to the controller's fields. It has two ways in: ShowWithAnimation
 * for the end of a game, which takes the player's entry before and after and plays the climb, and
 * Show for the menu, with all difficulty buttons. Both use the same buttons, marks and row pool,
 * so the tests also check that one view leaves nothing behind in the other. The last test calls
 * ScrollToPosition directly and uses the returned wait to tell a skipped scroll from a running
 * one.
 */
#include "Tests/Scene/LeaderboardWorld.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Leaderboard/LeaderboardScreenBuilder.h"
#include "Scripts/GameController.h"
#include "Scripts/LeaderboardController.h"
#include "Scripts/RankController.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using namespace Platform::UI;
using SceneTests::Descending;
using SceneTests::LeaderboardWorld;
using SceneTests::Seed;

namespace {

// The older screen over the whole canvas: three difficulty buttons with their marks, the
// player's own row, the list, and Continue.
class OlderScreen : public ::testing::Test {
protected:
    // The third list is Hard: eight players from 100 down to 30, so the player makes nine. Easy
    // has 31 places and Medium 9, all within the pool of 60 set below.
    explicit OlderScreen(const Seed& seed = Seed {Descending(30), Descending(8), {100, 90, 80, 70, 60, 50, 40, 30}}) : world(seed)
    {
        auto& object = world.scene->Root().Child(0).CreateChild("OlderLeaderboard");
        // Inactive while it is put together, so the controller has its fields before the screen is
        // first shown.
        object.SetActive(false);
        object.AddComponent<RectTransform>().Stretch();
        screen = &object.AddComponent<LeaderboardController>();
        screen->gameController = world.controller;
        screen->mainMenu = world.mainMenu;
        const char* names[] = {"Easy", "Medium", "Hard"};
        // Addresses of the controller's fields, in the same order as the names, so that one loop
        // can build and assign all three buttons.
        Button** buttons[] = {&screen->easyButton, &screen->mediumButton, &screen->hardButton};
        Image** marks[] = {&screen->easyButtonBackground, &screen->mediumButtonBackground, &screen->hardButtonBackground};
        for (int i = 0; i < 3; ++i) {
            auto& b = object.CreateChild(std::string(names[i]) + "Button");
            // Gives x = -320, 0 and 320; at 300 wide the buttons stand 20 apart.
            b.AddComponent<RectTransform>().Place({0.5f, 1}, {0.5f, 1}, {(i - 1) * 320.0f, -40}, {300, 100});
            auto& mark = b.AddComponent<Image>();
            // The mark starts fully transparent. It shares its object with the button, so hiding
            // the button hides the mark as well.
            mark.Color = Platform::Color {0.3f, 0.5f, 0.9f, 0};
            *marks[i] = &mark;
            *buttons[i] = &b.AddComponent<Button>();
        }
        // The player's own row comes from the same builder as the list's rows but hangs directly
        // under the screen, outside the list and its pool.
        screen->playerRanking = &BuildRankRow(object);
        screen->playerRanking->Object().GetComponent<RectTransform>()->Place({0.5f, 1}, {0.5f, 1}, {0, -160}, {900, 112});

        auto& list = object.CreateChild("List");
        list.AddComponent<RectTransform>().Stretch({40, 200, 40, 300});
        auto& scroll = list.AddComponent<ScrollRect>();
        auto& viewport = list.CreateChild("Viewport");
        auto& viewportRect = viewport.AddComponent<RectTransform>().Stretch();
        viewport.AddComponent<RectMask>();
        auto& content = viewport.CreateChild("Rankings");
        auto& contentRect = content.AddComponent<RectTransform>();
        // Anchored and pivoted at the top edge, so the content grows downward as rows are added
        // and scrolling to lower rows raises its local y.
        contentRect.AnchorMin = {0, 1};
        contentRect.AnchorMax = {1, 1};
        contentRect.Pivot = {0.5f, 1};
        contentRect.SizeDelta = {0, 0};
        auto& layout = content.AddComponent<VerticalLayoutGroup>();
        layout.ControlChildWidth = true;
        // The height follows the rows, which is why the size delta above can start at zero; the
        // scroll tests read this height to find the end of the list.
        content.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
        scroll.Content = &contentRect;
        scroll.Viewport = &viewportRect;
        screen->scrollRect = &scroll;
        screen->rankingsRoot = &content;
        screen->rowFactory = BuildRankRow;
        screen->poolSize = 60;

        auto& go = object.CreateChild("Continue");
        go.AddComponent<RectTransform>().Place({0.5f, 0}, {0.5f, 0}, {0, 80}, {600, 140});
        go.AddComponent<Image>();
        screen->continueButton = &go.AddComponent<Button>();
    }

    // Asks for the button's own flag, not whether it can be seen: the end-of-game test checks it
    // while the whole screen is still inactive.
    bool Visible(Button* button) const { return button->Object().ActiveSelf(); }
    float Mark(Image* mark) const { return mark->Color.a; }
    Platform::Vec3 ContentAt() const { return screen->scrollRect->Content->LocalPosition(); }

    LeaderboardWorld world;
    LeaderboardController* screen = nullptr;
};

RankData Entry(int points) { return {"me", points, true}; }

} // namespace

// On Hard five players have more than 55 points (100 to 60) and three more than 75 (100 to 80),
// hence the climb from place 6 to place 4.
TEST_F(OlderScreen, TheEndOfGameViewShowsOnlyTheGamesDifficultyAndThePlayersOwnRow)
{
    world.mainMenu->SetActive(false);
    // Opacities that are neither 0 nor 1, so that either kind of reset would be noticed.
    screen->easyButtonBackground->Color.a = 0.25f;
    screen->hardButtonBackground->Color.a = 0.75f;
    const double start = world.Now();
    // 55 points is place 6 of 9 on Hard; 75 points place 4.
    screen->ShowWithAnimation(Difficulties::Hard, Entry(55), Entry(75));
    EXPECT_FALSE(screen->Object().ActiveSelf()) << "shown only after its first scroll";
    EXPECT_FALSE(Visible(screen->easyButton));
    EXPECT_FALSE(Visible(screen->mediumButton));
    EXPECT_TRUE(Visible(screen->hardButton));
    EXPECT_EQ(screen->playerRanking->positionText->Text, "6");
    EXPECT_EQ(screen->playerRanking->pointsText->Text, "55");
    // Long enough for the first scroll, the points count and the climb to finish.
    world.RunFor(7.5);
    EXPECT_TRUE(screen->Object().ActiveSelf());
    // The marks keep their opacity in this view.
    EXPECT_FLOAT_EQ(Mark(screen->easyButtonBackground), 0.25f);
    EXPECT_FLOAT_EQ(Mark(screen->hardButtonBackground), 0.75f);
    // The player's own row followed the count and the climb.
    EXPECT_EQ(screen->playerRanking->pointsText->Text, "75");
    EXPECT_EQ(screen->playerRanking->positionText->Text, "4");
    auto places = LeaderboardWorld::Places(*screen);
    EXPECT_EQ(places, (std::vector<std::string> {"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Index 3 is place 4: the player's row itself moved, not just the number in the row above the
    // list.
    EXPECT_TRUE(LeaderboardWorld::ShownRows(*screen)[3]->IsLocalPlayer);
    EXPECT_EQ(LeaderboardWorld::Duplicates(*screen), 0);
    // Shown once its first 1 s scroll ended, or at once when no scroll was needed.
    EXPECT_GE(world.Find("Animating points").seconds - start, 0.7 - 1e-6);
    EXPECT_LE(world.Find("Animating points").seconds - start, 1.7 + 0.1);

    // Continue: the menu, and no reminder or review step.
    world.Tap(screen->continueButton->Object());
    EXPECT_FALSE(screen->Object().ActiveSelf());
    EXPECT_TRUE(world.mainMenu->ActiveSelf());
    EXPECT_FALSE(world.controller->UserData()->IsNotificationPersissionRequested2);
}

TEST_F(OlderScreen, TheMenuViewShowsEveryButtonAndFadesTheChosenMark)
{
    screen->Show(Difficulties::Easy, false);
    world.Frame();
    EXPECT_TRUE(Visible(screen->easyButton) && Visible(screen->mediumButton) && Visible(screen->hardButton));
    EXPECT_FLOAT_EQ(Mark(screen->easyButtonBackground), 1.0f);
    EXPECT_FLOAT_EQ(Mark(screen->mediumButtonBackground), 0.0f);
    EXPECT_EQ(LeaderboardWorld::Places(*screen).size(), 31u);

    world.Tap(screen->mediumButton->Object());
    EXPECT_EQ(screen->CurrentDifficulty(), Difficulties::Medium);
    EXPECT_EQ(LeaderboardWorld::Places(*screen).size(), 9u);
    world.RunFor(0.1);
    EXPECT_GT(Mark(screen->mediumButtonBackground), 0.0f);
    EXPECT_LT(Mark(screen->mediumButtonBackground), 1.0f);
    // With the 0.1 s above this makes 0.4 s, enough for both marks to reach their ends.
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(Mark(screen->mediumButtonBackground), 1.0f);
    EXPECT_FLOAT_EQ(Mark(screen->easyButtonBackground), 0.0f);
    // The end-of-game view hid two buttons; the menu view shows them all again.
    screen->ShowWithAnimation(Difficulties::Hard, Entry(0), Entry(0));
    world.RunFor(2.0);
    screen->Show(Difficulties::Easy, false);
    EXPECT_TRUE(Visible(screen->easyButton) && Visible(screen->mediumButton) && Visible(screen->hardButton));
}

TEST_F(OlderScreen, AScrollThatIsNotNeededIsSkipped)
{
    screen->Show(Difficulties::Easy, false);
    world.RunFor(1.5);
    auto rows = LeaderboardWorld::ShownRows(*screen);
    ASSERT_EQ(rows.size(), 31u);

    // To the row where the list stands: done at once.
    auto& middle = *rows[10]->Object().GetComponent<RectTransform>();
    // A duration of zero puts the row in place at once, which sets up the position that the second
    // call must leave alone.
    auto first = screen->ScrollToPosition(middle, 0.0f);
    EXPECT_TRUE(first.IsDone());
    world.Frame();
    const auto at = ContentAt();
    // A full second is asked for, but the list already stands at this row, so the wait is over
    // immediately.
    auto again = screen->ScrollToPosition(middle, 1.0f);
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(ContentAt(), at);

    // Toward a lower row while the list is within 600 units of its end: nothing moves.
    screen->scrollRect->Enabled = false;
    auto& content = *screen->scrollRect->Content;
    // 300 units short of the content's full height, which is within the 600 that rule out
    // scrolling further down.
    content.SetLocalPosition({0, content.Size().y - 300, 0});
    auto lower = screen->ScrollToPosition(*rows[30]->Object().GetComponent<RectTransform>(), 1.0f);
    EXPECT_TRUE(lower.IsDone());
    EXPECT_FLOAT_EQ(content.LocalPosition().y, content.Size().y - 300);
    // Toward an upper row it scrolls, and the wait lasts the scroll.
    auto upper = screen->ScrollToPosition(*rows[2]->Object().GetComponent<RectTransform>(), 1.0f);
    EXPECT_FALSE(upper.IsDone());
    world.RunFor(1.1);
    EXPECT_TRUE(upper.IsDone());
    // A smaller y means the content moved back down, toward its first rows.
    EXPECT_LT(content.LocalPosition().y, content.Size().y - 300);
}
