/*
 * Checks which back-key handler answers Escape when several are in the scene. Each test arranges a
 * screen and a popup, sends the key through the canvas's router, runs a frame and reads the two
 * press counters. The key goes to the topmost handler able to take it, unless a modal scope, a
 * barrier or a focused text field holds it back.
 */
#include "Platform/Input/ModalScope.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/TextInput.h"
#include "UiFixture.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::UI;

namespace {

// A screen under a popup, each with a back-key button that counts its presses.
class BackKey : public TandorelTests::UiFixture {
protected:
    // The popup is added after the screen and so is drawn over it. It starts hidden, which leaves
    // the screen as the one handler in play until a test shows the popup.
    BackKey()
    {
        screen = &Panel(Root(), "Screen", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
        screenBack = &AddBack(*screen, screenPresses);
        popup = &Panel(Root(), "Popup", {0.5f, 0.5f}, {0, 0}, {600, 600});
        popup->SetActive(false);
        popupBack = &AddBack(*popup, popupPresses);
    }

    // Puts the handler on the panel and the button on a child, so a test can hide the button while
    // its handler stays active. The counter is held by reference and must outlive the button.
    Button& AddBack(SceneObject& object, int& presses)
    {
        auto& button = Panel(object, "Back", {0, 1}, {60, -60}, {80, 80}).AddComponent<Button>();
        button.OnClick.AddSceneListener([&presses] { ++presses; });
        object.AddComponent<BackKeyButton>().button = &button;
        return button;
    }

    // The key is only queued by the router; the frame that follows delivers it.
    void Escape()
    {
        canvas.Router().Enqueue(Input::KeyInput {Input::Key::Escape, false});
        Frame();
    }

    SceneObject* screen = nullptr;
    SceneObject* popup = nullptr;
    Button* screenBack = nullptr;
    Button* popupBack = nullptr;
    int screenPresses = 0;
    int popupPresses = 0;
};

} // namespace

TEST_F(BackKey, TheTopmostShownHandlerTakesTheKey)
{
    Escape();
    EXPECT_EQ(screenPresses, 1);
    popup->SetActive(true);
    Escape();
    EXPECT_EQ(popupPresses, 1) << "the popup is drawn over the screen";
    EXPECT_EQ(screenPresses, 1);
    popup->SetActive(false);
    Escape();
    EXPECT_EQ(screenPresses, 2);
}

TEST_F(BackKey, AHandlerWhoseButtonCannotBePressedPassesTheKeyOn)
{
    popup->SetActive(true);
    // The popup's handler is still shown and topmost, but its button cannot be pressed, so the key
    // falls through to the screen. Hiding the button, as done below, has the same result.
    popupBack->Interactable = false;
    Escape();
    EXPECT_EQ(popupPresses, 0);
    EXPECT_EQ(screenPresses, 1);
    popupBack->Interactable = true;
    popupBack->Object().SetActive(false);
    Escape();
    EXPECT_EQ(popupPresses, 0);
    EXPECT_EQ(screenPresses, 2);
}

TEST_F(BackKey, AModalPopupKeepsTheKeyFromWhatLiesBelow)
{
    popup->AddComponent<Input::ModalScope>();
    popup->SetActive(true);
    // Without the modal scope this would pass the key to the screen, as in the test above.
    popupBack->Object().SetActive(false); // a modal popup without a way back
    Escape();
    EXPECT_EQ(screenPresses, 0) << "nothing below a modal popup is reached";
}

TEST_F(BackKey, ATextFieldWithTheFocusTakesEscapeItself)
{
    auto& field = Panel(*screen, "Field", {0.5f, 0.5f}, {0, 0}, {400, 80});
    auto& input = field.AddComponent<TextInput>();
    // Presses and releases at the middle of the 1080 by 1920 canvas, where the field is centred,
    // to give it the focus.
    Down(C(540, 960));
    Up(C(540, 960));
    Frame();
    ASSERT_EQ(canvas.Router().Focus(), &input);
    Escape();
    EXPECT_EQ(screenPresses, 0) << "Escape ended the edit only";
    EXPECT_EQ(canvas.Router().Focus(), nullptr);
    // With the focus gone, the same key reaches the screen's button again.
    Escape();
    EXPECT_EQ(screenPresses, 1);
}

TEST_F(BackKey, ABarrierKeepsTheKeyFromWhatItCovers)
{
    // Added last and as large as the canvas, so it lies over the screen's handler.
    auto& cover = Panel(Root(), "Cover", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    cover.AddComponent<BackKeyBarrier>();
    popup->SetSiblingIndex(-1); // drawn over the cover
    Escape();
    EXPECT_EQ(screenPresses, 0);
    popup->SetActive(true);
    Escape();
    EXPECT_EQ(popupPresses, 1) << "what lies over the cover still takes the key";
    popup->SetActive(false);
    // The barrier works only while its object is active; once hidden, the screen gets the key
    // again.
    cover.SetActive(false);
    Escape();
    EXPECT_EQ(screenPresses, 1);
}
