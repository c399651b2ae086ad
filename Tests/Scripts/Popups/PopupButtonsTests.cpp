/*
 * Checks the small components that let buttons open, close and swap popups, pause the clock or
 * return to the main menu. The fixture supplies a game controller joined to a started clock. A
 * test usually creates an object hidden, sets the fields of its component, shows it so that the
 * button is bound, and clicks. The outcome is read from active flags, the clock's pause state,
 * label texts and the number of handlers on a button.
 */
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/Popups/OpenNickChangePopup.h"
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
        // The components under test are given the game controller while the tests read the clock,
        // so this link joins a click to the pause state that is checked.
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
    // The test never shows this popup itself. The click on Back does, and Yes and Cancel are bound
    // at that moment.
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
    // Hiding and showing again gives the handler a second chance to be added; the listener count
    // at the end must still be 1.
    bar.SetActive(false);
    bar.SetActive(true);

    // Hidden beforehand, so that finding the menu active after Yes proves the click showed it.
    game->mainMenu->SetActive(false);
    back.button->Click();
    EXPECT_TRUE(timer->IsPaused());
    EXPECT_TRUE(confirm.ActiveSelf());
    ask.cancelButton->Click();
    EXPECT_FALSE(timer->IsPaused());
    EXPECT_FALSE(confirm.ActiveSelf());

    // Cancel has closed the popup, so Back has to open it a second time before Yes can be tried.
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
    // Paused by hand, so that a running clock at the end can only come from the close button.
    timer->Pause();
    // Stops the test if onboarding is already over, since the later check that it has ended would
    // then prove nothing.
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
    // The controller sits on this inner object, so it can be hidden while the popup it closes
    // stays shown.
    auto& holder = popup.CreateChild("Holder");
    holder.SetActive(false);
    auto& close = holder.AddComponent<ClosePopupController>();
    close.popup = &popup;
    auto& outside = scene->Root().CreateChild("Outside");
    // The button lies outside both popup and holder, so hiding the holder leaves it clickable and
    // the test sees the binding alone.
    close.button = &MakeButton(outside, "Close");
    close.button->OnClick.AddSceneListener([] {});
    holder.SetActive(true);
    EXPECT_EQ(close.button->OnClick.SceneListenerCount(), 1) << "scene handlers stay";
    holder.SetActive(false);
    // The same button is clicked twice: with the holder hidden the popup must stay, and once the
    // holder is shown again it must close.
    close.button->Click();
    EXPECT_TRUE(popup.ActiveSelf());
    holder.SetActive(true);
    close.button->Click();
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(Popups, OpenAndOpenInsteadShowTheirPopupAndClearOnlyTheHandlersOfCode)
{
    auto& first = Hidden("First");
    auto& second = Hidden("Second");
    auto& holder = Hidden("Holder");
    auto& open = holder.AddComponent<OpenPopupController>();
    open.button = &MakeButton(holder, "Open");
    open.popup = &first;
    int sceneClicks = 0;
    // Two handlers are on the button before it is bound. The scene's handler must survive and
    // count the click, while the one added by code must be gone by then, or its FAIL runs.
    open.button->OnClick.AddSceneListener([&sceneClicks] { ++sceneClicks; });
    open.button->OnClick.AddListener([] { FAIL() << "a handler added by code before the binding is removed"; });
    // Sits on the first popup, so it is bound only when the click on Open shows that popup. Its
    // own click then shows the second popup and hides the object it sits on.
    auto& instead = first.AddComponent<OpenPopupCloseCurrentController>();
    instead.button = &MakeButton(first, "Next");
    instead.popup = &second;
    instead.curentPopup = &first;
    holder.SetActive(true);

    open.button->Click();
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(sceneClicks, 1);
    instead.button->Click();
    EXPECT_TRUE(second.ActiveSelf());
    EXPECT_FALSE(first.ActiveSelf());
    // The one handler left is the component's own; the failing handler was cleared, not kept
    // beside it.
    EXPECT_EQ(open.button->OnClick.CodeListenerCount(), 1);
}

TEST_F(Popups, TheMessagePopupKeepsItsFirstMessageWhileShown)
{
    auto& popup = Hidden("Message");
    auto& message = popup.AddComponent<ErrorPopupController>();
    message.text = &popup.CreateChild("Text").AddComponent<Platform::UI::Label>();
    message.Show("The first");
    EXPECT_TRUE(popup.ActiveSelf());
    message.Show("The second");
    EXPECT_EQ(message.text->Text, "The first") << "a second message while one shows is dropped";
    // Hiding the object is enough to let the next message in; no method of the controller has to
    // be called first.
    popup.SetActive(false);
    message.Show("The third");
    EXPECT_EQ(message.text->Text, "The third");
}

TEST_F(Popups, TheSettingsOpenTheNicknamePopupWithCancelNoMessageAndNoAction)
{
    auto& popupObject = Hidden("NickPopup");
    auto& popup = popupObject.AddComponent<ChangeNickPopupController>();
    popup.text = &popupObject.CreateChild("Message").AddComponent<Platform::UI::Label>();
    // The popup starts in the opposite of the expected state: a text, a hidden Cancel and an
    // action left over. Each check below therefore proves that opening it changed something.
    popup.text->Text = "Please, set your nickname that will be visible in leaderboards.";
    auto& cancel = popupObject.CreateChild("Cancel");
    cancel.SetActive(false);
    popup.cancelButton = &cancel;
    bool ran = false;
    popup.OnConfirmationAction = [&ran] { ran = true; };

    auto& settings = Hidden("Settings");
    auto& opener = settings.AddComponent<OpenNickChangePopup>();
    opener.button = &MakeButton(settings, "ChangeNick");
    opener.popup = &popup;
    opener.previousPopup = &settings;
    settings.SetActive(true);
    opener.button->Click();

    EXPECT_TRUE(popupObject.ActiveSelf());
    EXPECT_EQ(popup.text->Text, "");
    EXPECT_TRUE(cancel.ActiveSelf());
    // Tests whether an action is still set without running it; the flag below shows that the old
    // action was not run on the way out either.
    EXPECT_FALSE(popup.OnConfirmationAction) << "a name confirmed from the settings runs nothing";
    EXPECT_FALSE(settings.ActiveSelf()) << "the popup it was opened from is hidden";
    EXPECT_FALSE(ran);
}
