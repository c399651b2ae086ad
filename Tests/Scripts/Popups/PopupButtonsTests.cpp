#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Scripts/GameController.h"
#include "Scripts/Popups/PopupButtons.h"
#include "Scripts/TimerController.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::UI::Button;

namespace {

class Popups : public ::testing::Test, public TestSupport::GameFixture {
protected:
    Popups()
    {
        WriteStartUpContent();
        auto& root = scene->Root();
        game = &root.CreateChild("Game").AddComponent<GameController>();
        timer = &root.CreateChild("Clock").AddComponent<TimerController>();
        game->timerController = timer;
        game->mainMenu = &root.CreateChild("MainMenu");
        Game running;
        timer->Initialize(running);
    }

    // Components bind when their object is first shown, so objects are wired while hidden,
    // as the scene builders do.
    Platform::SceneObject& Hidden(const std::string& name)
    {
        auto& object = scene->Root().CreateChild(name);
        object.SetActive(false);
        return object;
    }

    Button& MakeButton(Platform::SceneObject& parent, const std::string& name)
    {
        return parent.CreateChild(name).AddComponent<Button>();
    }

    GameController* game = nullptr;
    TimerController* timer = nullptr;
};

} // namespace

TEST_F(Popups, BackPausesAndTheQuitConfirmationResumesOrLeaves)
{
    auto& confirm = Hidden("ReturnToMenu");
    auto& ask = confirm.AddComponent<ReturnToMenuController>();
    ask.gameController = game;
    ask.yesButton = &MakeButton(confirm, "Yes");
    ask.cancelButton = &MakeButton(confirm, "Cancel");

    auto& bar = Hidden("Bar");
    auto& back = bar.AddComponent<BackButtonController>();
    back.gameController = game;
    back.returnToMenuPopup = &confirm;
    back.button = &MakeButton(bar, "Back");
    bar.SetActive(true); // binds when first shown
    bar.SetActive(false);
    bar.SetActive(true);

    game->mainMenu->SetActive(false);
    back.button->Click();
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_TRUE(confirm.ActiveSelf());
    ask.cancelButton->Click();
    EXPECT_FALSE(timer->IsPaused());
    EXPECT_FALSE(confirm.ActiveSelf());

    back.button->Click();
    ask.yesButton->Click();
    EXPECT_FALSE(confirm.ActiveSelf());
    EXPECT_TRUE(game->mainMenu->ActiveSelf());
    EXPECT_EQ(back.button->OnClick.CodeListenerCount(), 1) << "showing twice never stacks handlers";
}

TEST_F(Popups, TheOnboardingCloseButtonHidesThePopupAndResumesTheClock)
{
    auto& popup = Hidden("Onboarding");
    auto& close = popup.AddComponent<FinishOnboardingController>();
    close.popup = &popup;
    close.gameController = game;
    close.button = &MakeButton(popup, "GotIt");
    popup.SetActive(true);
    timer->Pause();
    ASSERT_TRUE(game->IsOnboarding());
    close.button->Click();
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_FALSE(game->IsOnboarding());
    EXPECT_TRUE(game->UserData()->IsDirty);
    EXPECT_FALSE(timer->IsPaused());
}

TEST_F(Popups, ACloseButtonWhoseObjectIsHiddenDoesNothing)
{
    auto& popup = scene->Root().CreateChild("Popup");
    auto& holder = popup.CreateChild("Holder");
    holder.SetActive(false);
    auto& close = holder.AddComponent<ClosePopupController>();
    close.popup = &popup;
    auto& outside = scene->Root().CreateChild("Outside");
    close.button = &MakeButton(outside, "Close");
    close.button->OnClick.AddSceneListener([] {});
    holder.SetActive(true);
    EXPECT_EQ(close.button->OnClick.SceneListenerCount(), 1) << "scene handlers stay";
    holder.SetActive(false);
    close.button->Click();
    EXPECT_TRUE(popup.ActiveSelf());
    holder.SetActive(true);
    close.button->Click();
    EXPECT_FALSE(popup.ActiveSelf());
}
