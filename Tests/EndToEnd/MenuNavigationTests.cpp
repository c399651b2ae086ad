/*
 * Walks the main menu by pointer and back key: the tab bar, the language carousel, the popups on
 * the way to a new game and the question before leaving one. The fixture reads the state back from
 * the scene, as lists of shown screens and selected tabs built from one table and as the active
 * page of the carousel. Each test gets a game freshly started on an empty store, with the
 * first-run dialogs answered, so it begins on the play tab and the first carousel page.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"

#include <gtest/gtest.h>

#include <array>

using EndToEnd::PlayWorld;

namespace {

struct TabAndScreen {
    const char* tab;
    const char* screen;
};
// The tab order test picks its tabs by index here, so a reordering changes its path, and its last
// index, 0, has to stay the play tab for it to end on the main screen.
constexpr std::array<TabAndScreen, 6> Tabs = {{
    {"PlayTab", "NewGamePage"},
    {"LibraryTab", "LibraryScreen"},
    {"StatsTab", "StatsScreen"},
    {"HistoryTab", "HistoryScreen"},
    {"LeaderboardTab", "LeaderboardScreen"},
    {"SettingsTab", "SettingsScreen"},
}};

class MenuNavigation : public ::testing::Test, public PlayWorld {
protected:
    // The screens of the tabs that are shown.
    std::vector<std::string> ShownScreens()
    {
        // Collects every shown screen, so one comparison with a single name catches both a missing
        // screen and a second one left open.
        std::vector<std::string> shown;
        for (const auto& t : Tabs)
            if (Find(std::string("Screens/") + t.screen)->ActiveInHierarchy()) shown.push_back(t.screen);
        return shown;
    }
    std::vector<std::string> SelectedTabs()
    {
        std::vector<std::string> selected;
        for (const auto& t : Tabs)
            if (Find(std::string("TabBar/") + t.tab + "/Active")->ActiveInHierarchy()) selected.push_back(t.tab);
        return selected;
    }
    std::string PageLabel() { return Find("PagingBar/PageLabel")->GetComponent<Platform::UI::Label>()->Text; }
    // Asks for the page's own flag and not the hierarchy's, so the answer does not depend on
    // whether the menu around it is shown.
    bool PageShown(int page) { return Find("Carousel/Page" + std::to_string(page))->ActiveSelf(); }
};

} // namespace

TEST_F(MenuNavigation, EveryTabOpensItsScreenAloneAndTheBackKeyLeadsToTheMainScreen)
{
    EXPECT_EQ(ShownScreens(), std::vector<std::string> {"NewGamePage"});
    EXPECT_EQ(SelectedTabs(), std::vector<std::string> {"PlayTab"});
    // The play tab is in the table too: there the back key is pressed on the main screen itself
    // and must change nothing.
    for (const auto& t : Tabs) {
        SCOPED_TRACE(t.tab);
        TapObject(std::string("TabBar/") + t.tab);
        EXPECT_EQ(ShownScreens(), std::vector<std::string> {t.screen});
        EXPECT_EQ(SelectedTabs(), std::vector<std::string> {t.tab});
        PressKey(Platform::Input::Key::Escape);
        EXPECT_EQ(ShownScreens(), std::vector<std::string> {"NewGamePage"});
        EXPECT_EQ(SelectedTabs(), std::vector<std::string> {"PlayTab"});
    }
    // The tabs in another order, straight from one to the next.
    for (int i : {5, 2, 4, 1, 3, 3, 0}) {
        // Index 3 comes twice in a row: a tap on the tab already selected must keep its screen
        // open.
        TapObject(std::string("TabBar/") + Tabs[static_cast<size_t>(i)].tab);
        EXPECT_EQ(ShownScreens(), std::vector<std::string> {Tabs[static_cast<size_t>(i)].screen});
    }
}

TEST_F(MenuNavigation, ASwipeOfFiftyUnitsPagesTheCarouselAndOneOfFortyNineDoesNot)
{
    // Together with the next swipe this pins the limit from both sides: 49 units leave the page
    // alone, 50 turn it.
    Swipe("Languages/English", {-49, 0});
    EXPECT_TRUE(PageShown(1));
    EXPECT_FALSE(PageShown(2));
    Swipe("Languages/English", {-50, 0});
    EXPECT_FALSE(PageShown(1));
    EXPECT_TRUE(PageShown(2));
    EXPECT_EQ(PageLabel(), "2 of 2");
    EXPECT_FALSE(Find("PagingBar/NextPage")->ActiveSelf());
    EXPECT_TRUE(Find("PagingBar/PreviousPage")->ActiveSelf());
    EXPECT_FALSE(Find("CategoryChooser")->ActiveSelf()) << "the swipes pressed no flag";

    Swipe("Languages/Japanese", {-300, 0});
    EXPECT_TRUE(PageShown(2)) << "nothing after the last page";
    Swipe("Languages/Japanese", {49, 0});
    EXPECT_TRUE(PageShown(2));
    Swipe("Languages/Japanese", {60, -60});
    EXPECT_TRUE(PageShown(2)) << "a tie between sideways and down is no swipe to the side";
    // Mostly sideways, 80 against 30, and past the limit, so it turns the page although it also
    // moves up; to the right means back.
    Swipe("Languages/Japanese", {80, 30});
    EXPECT_TRUE(PageShown(1));
    EXPECT_EQ(PageLabel(), "1 of 2");
}

TEST_F(MenuNavigation, TheCarouselKeepsItsPageWhileAGameHidesTheMenu)
{
    // The Dutch flag is on the second page, so starting this game is also what turns the carousel.
    StartFromMenu("Dutch", "Animals", "Easy");
    ASSERT_FALSE(Find("MainMenu")->ActiveSelf());
    TapObject("BackButton");
    TapObject("ReturnToMenuPopup/Card/YesButton");
    ASSERT_TRUE(Find("MainMenu")->ActiveSelf());
    EXPECT_TRUE(PageShown(2));
    EXPECT_EQ(PageLabel(), "2 of 2");
    TapObject("PagingBar/PreviousPage");
    EXPECT_TRUE(PageShown(1)) << "one press, one page: no second handler was bound";
}

TEST_F(MenuNavigation, TheBackKeyClosesTheNewGamePopupsAndAsksBeforeLeavingAGame)
{
    TapObject("Languages/English");
    ASSERT_TRUE(Find("CategoryChooser")->ActiveSelf());
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(Find("CategoryChooser")->ActiveSelf());
    EXPECT_TRUE(Find("MainMenu")->ActiveSelf());

    StartFromMenu("English", "Animals", "Easy");
    PressKey(Platform::Input::Key::Escape);
    EXPECT_TRUE(Find("ReturnToMenuPopup")->ActiveSelf()) << "the back key asks first";
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(Find("ReturnToMenuPopup")->ActiveSelf()) << "a second press keeps playing";
    EXPECT_FALSE(Find("MainMenu")->ActiveSelf());
    EXPECT_FALSE(Controller().UserData()->LastGame->IsFinished);
}
