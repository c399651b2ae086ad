/*
 * Drives a bar of four tabs by clicking their buttons, then reads the outcome from the active
 * flags of pictures and screens. The fixture builds the bar hidden, wires each tab to one shared
 * controller and to its own button, pictures and screen, and shows the bar last. Tests therefore
 * start with tab 0 selected and its screen up, and hold tabs by their position in the controller's
 * list.
 */
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/Navigation/NavigationButton.h"
#include "Scripts/Navigation/NavigationController.h"
#include "Tests/Platform/UI/UiFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::UI::Button;
using Platform::UI::Image;

namespace {

// A tab that counts its clicks before doing what every tab does.
class CountingTab : public NavigationButton {
public:
    int clicks = 0;
    // Counts only if the click is bound through the virtual method; a binding to the base version
    // would leave the count at 0.
    void OnCLick() override
    {
        ++clicks;
        NavigationButton::OnCLick();
    }
};

class Tabs : public TandorelTests::UiFixture {
protected:
    Tabs()
    {
        bar = &Root().CreateChild("Bar");
        // Stays hidden until the tabs' fields are set, because components bind when their object
        // is first shown.
        bar->SetActive(false);
        controller = &bar->AddComponent<NavigationController>();
        for (int i = 0; i < 4; ++i) {
            auto& screen = Root().CreateChild("Screen" + std::to_string(i));
            screen.SetActive(i == 0);
            // The third tab has no screen of its own.
            screens.push_back(i == 2 ? nullptr : &screen);
            auto& tabObject = bar->CreateChild("Tab" + std::to_string(i));
            // Both branches end up as a NavigationButton reference, so tab 1 is wired like the
            // others although it is a CountingTab.
            NavigationButton& tab = i == 1 ? tabObject.AddComponent<CountingTab>() : tabObject.AddComponent<NavigationButton>();
            tab.navigationController = controller;
            tab.button = &tabObject.AddComponent<Button>();
            tab.activeImage = &tabObject.CreateChild("Active").AddComponent<Image>();
            tab.passiveImage = &tabObject.CreateChild("Passive").AddComponent<Image>();
            tab.activeImage->Object().SetActive(i == 0);
            tab.passiveImage->Object().SetActive(i != 0);
            tab.menuObject = screens.back();
            // Pushed in creation order, which is what lets Tab(i) find tab i.
            controller->navigationButtons.push_back(&tab);
        }
        bar->SetActive(true);
    }

    NavigationButton& Tab(int i) { return *controller->navigationButtons[static_cast<size_t>(i)]; }
    // Not simply the opposite of Passive: with both pictures on, or both off, the two are false,
    // so the tests check them separately.
    bool Selected(int i) { return Tab(i).activeImage->Object().ActiveSelf() && !Tab(i).passiveImage->Object().ActiveSelf(); }
    bool Passive(int i) { return !Tab(i).activeImage->Object().ActiveSelf() && Tab(i).passiveImage->Object().ActiveSelf(); }
    int ScreensShown()
    {
        int n = 0;
        for (auto* s : screens) n += s && s->ActiveSelf();
        return n;
    }

    Platform::SceneObject* bar = nullptr;
    NavigationController* controller = nullptr;
    std::vector<Platform::SceneObject*> screens;
};

} // namespace

TEST_F(Tabs, AClickSelectsOnlyItsTabAndShowsOnlyItsScreen)
{
    // Tab 1 comes twice in a row, so clicking the selected tab must leave it selected. Tab 2 is
    // left out because its screen is null and the last check dereferences it.
    for (int clicked : {3, 1, 0, 1, 1}) {
        SCOPED_TRACE("tab " + std::to_string(clicked));
        Tab(clicked).button->Click();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Selected(i), i == clicked) << i;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Passive(i), i != clicked) << i;
        EXPECT_EQ(ScreensShown(), 1);
        EXPECT_TRUE(screens[static_cast<size_t>(clicked)]->ActiveSelf());
    }
}

TEST_F(Tabs, ATabWithoutAScreenSwitchesItsPicturesAndHidesTheOthersScreens)
{
    Tab(2).button->Click();
    EXPECT_TRUE(Selected(2));
    EXPECT_EQ(ScreensShown(), 0);
    Tab(0).button->Click();
    EXPECT_TRUE(screens[0]->ActiveSelf());
}

TEST_F(Tabs, TheClickIsBoundThroughTheVirtualSlotOnceHoweverOftenTheBarIsShown)
{
    // With the show in the fixture the bar is shown four times, so a binding that stacked would
    // give 4 listeners instead of 1.
    for (int i = 0; i < 3; ++i) {
        bar->SetActive(false);
        bar->SetActive(true);
    }
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Tab(i).button->OnClick.CodeListenerCount(), 1) << i;
    Tab(1).button->Click();
    EXPECT_EQ(static_cast<CountingTab&>(Tab(1)).clicks, 1) << "the override is reached, once";
    EXPECT_TRUE(Selected(1));
}
