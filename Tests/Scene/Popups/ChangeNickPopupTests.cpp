#include "Tests/Scene/LeaderboardWorld.h"

#include "Platform/Input/InputEvent.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextInput.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/RankController.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::Input::Key;
using SceneTests::LeaderboardWorld;
using SceneTests::Seed;

namespace {

const Seed Few {{100, 50, 20}, {300, 40, 10}, {}};
const std::string Prompt = "Please, set your nickname that will be visible in leaderboards.";

class NickPopup : public ::testing::Test {
protected:
    LeaderboardWorld world {Few};
    ChangeNickPopupController& popup = *world.popup.controller;
    Platform::UI::TextInput& field = *popup.nickName;

    // The player taps the field (a tap on OK took the focus away), selects all and types.
    void Type(const std::string& text)
    {
        if (!field.IsFocused()) world.Tap(field.Object());
        field.OnKey({Key::SelectAll});
        field.OnTypedText({text});
    }
    void Confirm() { world.Tap(popup.confírmButton->Object()); }
    bool Shown() const { return popup.Object().ActiveInHierarchy(); }
};

} // namespace

TEST_F(NickPopup, AfterAGameItAsksWithoutCancelThenShowsTheClimbUnderTheNewName)
{
    const std::string guest = world.controller->NickName();
    world.controller->UserData()->LastGame = std::make_shared<Game>();
    world.controller->UserData()->LastGame->Difficulty = Difficulties::Medium;
    world.controller->OnGameEndPopupContinue(0, 45);
    world.Frame();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popup.text->Text, Prompt);
    EXPECT_FALSE(popup.cancelButton->ActiveSelf());
    // Without cancel the back key changes nothing: the chain goes on only by a name.
    world.Press(Key::Escape);
    world.Press(Key::Escape);
    EXPECT_TRUE(Shown());
    field.Focus();
    // The field holds the current name, all of it selected, so typing replaces it.
    EXPECT_EQ(field.GetText(), guest);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.SelectedText(), guest);
    EXPECT_FALSE(world.endOfGame->Object().ActiveSelf());

    field.OnTypedText({"Bob"});
    Confirm();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.controller->NickName(), "Bob");
    EXPECT_TRUE(world.controller->UserData()->IsNickChanged);
    EXPECT_TRUE(world.controller->UserData()->IsDirty);
    ASSERT_TRUE(world.endOfGame->Object().ActiveSelf());
    EXPECT_EQ(world.endOfGame->headerLabel->Text, "Medium");
    auto* player = LeaderboardWorld::PlayerRow(*world.endOfGame);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->NickName(), "Bob");
    EXPECT_EQ(player->pointsText->Text, "0");
    EXPECT_EQ(player->positionText->Text, "4");
    world.RunFor(7.0);
    player = LeaderboardWorld::PlayerRow(*world.endOfGame);
    EXPECT_EQ(player->positionText->Text, "2");
    EXPECT_EQ(player->pointsText->Text, "45");

    // Once set, continue goes straight to the leaderboard.
    world.endOfGame->Object().SetActive(false);
    world.controller->OnGameEndPopupContinue(45, 90);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(world.endOfGame->Object().ActiveSelf());
}

TEST_F(NickPopup, ABlankNameIsRefusedInPlaceAndTheErrorStays)
{
    const std::string guest = world.controller->NickName();
    popup.OpenFromSettings();
    world.Frame();
    for (const char* blank : {"", "   ", "\t", "\u00a0\u3000"}) {
        Type(blank);
        Confirm();
        EXPECT_TRUE(Shown()) << "[" << blank << "]";
        EXPECT_EQ(popup.errorMessage->Text, "Field is empty");
        EXPECT_EQ(world.controller->NickName(), guest);
        EXPECT_FALSE(world.controller->UserData()->IsNickChanged);
    }
    // Blanks around a name are kept, and Enter in the field confirms too.
    Type("  Ann  ");
    field.OnKey({Key::Enter});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.controller->NickName(), "  Ann  ");
    // Opened again: the stored name, and the error text of before.
    popup.OpenFromSettings();
    world.Frame();
    EXPECT_EQ(field.GetText(), "  Ann  ");
    EXPECT_EQ(popup.errorMessage->Text, "Field is empty");
}

TEST_F(NickPopup, FromTheSettingsItHasCancelAndRunsNoAction)
{
    int runs = 0;
    popup.Open(Prompt, false, [&] { ++runs; });
    popup.Object().SetActive(false);
    popup.OpenFromSettings();
    world.Frame();
    EXPECT_EQ(popup.text->Text, "");
    EXPECT_TRUE(popup.cancelButton->ActiveSelf());
    // Cancel hides the popup and keeps the name.
    const std::string guest = world.controller->NickName();
    Type("Zed");
    world.Tap(*popup.cancelButton);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(world.controller->NickName(), guest);

    // The back key: the first ends the edit, the next cancels.
    popup.OpenFromSettings();
    world.Frame();
    world.Press(Key::Escape);
    EXPECT_TRUE(Shown());
    world.Press(Key::Escape);
    EXPECT_FALSE(Shown());

    popup.OpenFromSettings();
    world.Frame();
    Type("Zed");
    Confirm();
    EXPECT_EQ(world.controller->NickName(), "Zed");
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(world.endOfGame->Object().ActiveSelf());
    // A name set in the settings means no prompt after a game.
    world.controller->OnGameEndPopupContinue(0, 20);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(world.endOfGame->Object().ActiveSelf());
}

TEST_F(NickPopup, EveryContinueBeforeANameIsSetAsksAgainWithThatGamesPoints)
{
    world.controller->OnGameEndPopupContinue(0, 20);
    ASSERT_TRUE(Shown());
    // The prompt is left without a name (as a closing app would), and the next game ends.
    popup.Object().SetActive(false);
    world.controller->OnGameEndPopupContinue(20, 60);
    ASSERT_TRUE(Shown());
    Type("Eve");
    Confirm();
    // Medium is the difficulty with no last game: 20 points is place 3, 60 is place 2.
    auto* player = LeaderboardWorld::PlayerRow(*world.endOfGame);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->pointsText->Text, "20");
    EXPECT_EQ(player->positionText->Text, "3");
    world.RunFor(7.0);
    EXPECT_EQ(LeaderboardWorld::PlayerRow(*world.endOfGame)->positionText->Text, "2");
}

TEST_F(NickPopup, NamesOfAnyKindAreStoredAsTypedAndShownOnOneLine)
{
    const std::string names[] = {"x", "<size=500%>x", "<b>", "\u05e9\u05dc\u05d5\u05dd", "\U0001F600", std::string(10000, 'n'),
                                 "a\x01" "b"};
    for (const auto& name : names) {
        popup.OpenFromSettings();
        world.Frame();
        Type(name);
        Confirm();
        EXPECT_EQ(world.controller->NickName(), name);
        world.menuView->Show(Difficulties::Easy, false);
        auto* player = LeaderboardWorld::PlayerRow(*world.menuView);
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->nicknameText->RichText);
        EXPECT_EQ(player->nicknameText->Text.find('\n'), std::string::npos);
        EXPECT_LE(player->nicknameText->Text.size(), 41u * 4);
    }
}

// The card is as tall as what it shows: no empty band between its lines and its buttons,
// whether the message is empty (from the settings) or takes two lines (after a game).
TEST_F(NickPopup, TheCardFitsItsLinesAndButtonsWithNoEmptyBand)
{
    using Platform::SceneObject;
    using Platform::UI::Rect;
    auto child = [](const SceneObject& parent, const std::string& name) -> const SceneObject& {
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (parent.Child(i).Name() == name) return parent.Child(i);
        throw std::logic_error("no child " + name + " under " + parent.Name());
    };
    auto rect = [](const SceneObject& object) { return object.GetComponent<Platform::UI::RectTransform>()->WorldRect(); };
    const SceneObject& card = child(popup.Object(), "Card");
    const SceneObject& buttons = child(card, "Buttons");
    // The space a line of the column leaves to the next one, and the card's own margins.
    constexpr float MaxGap = 48;
    constexpr float MaxMargin = 80;

    for (const bool fromSettings : {true, false}) {
        SCOPED_TRACE(fromSettings ? "from the settings" : "after a game");
        if (fromSettings) popup.OpenFromSettings();
        else popup.Open(Prompt, false, {});
        world.Frame();
        const Rect whole = rect(card);
        // Top to bottom (y grows upwards): the shown lines of the column, then the buttons.
        std::vector<Rect> stack;
        for (const char* name : {"Title", "Message", "NickNameField", "Error"}) {
            const SceneObject& line = child(card, name);
            if (line.ActiveSelf() && rect(line).height > 0) stack.push_back(rect(line));
        }
        stack.push_back(rect(buttons));
        EXPECT_EQ(stack.size(), fromSettings ? 4u : 5u) << "the message line shows only with a message";
        EXPECT_LE(whole.YMax() - stack.front().YMax(), MaxMargin) << "space above the title";
        EXPECT_LE(stack.back().y - whole.y, MaxMargin) << "space below the buttons";
        for (size_t i = 1; i < stack.size(); ++i) {
            const float gap = stack[i - 1].y - stack[i].YMax();
            EXPECT_GE(gap, 0) << "item " << i << " overlaps the one above it";
            EXPECT_LE(gap, MaxGap) << "an empty band above item " << i;
        }
        for (const Rect& item : stack) {
            EXPECT_GE(item.y, whole.y);
            EXPECT_LE(item.YMax(), whole.YMax());
            EXPECT_GE(item.x, whole.x);
            EXPECT_LE(item.XMax(), whole.XMax());
        }
        popup.Object().SetActive(false);
        world.Frame();
    }
}
