#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Input/InputEvent.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextInput.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/RankController.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using EndToEnd::PlayWorld;

namespace {

constexpr const char* Prompt = "Please, set your nickname that will be visible in leaderboards.";

class LeaderboardPlay : public ::testing::Test, public PlayWorld {
protected:
    Leaderboard::LeaderboardController& EndOfGame() { return *Controller().leaderboardController; }
    Leaderboard::LeaderboardController& MenuView()
    {
        return *Find("LeaderboardScreen")->GetComponent<Leaderboard::LeaderboardController>();
    }

    static std::vector<RankController*> Rows(const Leaderboard::LeaderboardScreen& screen)
    {
        std::vector<RankController*> out;
        for (auto* row : screen.rankingsRoot->GetComponentsInChildren<RankController>(true))
            if (row->Object().ActiveSelf()) out.push_back(row);
        return out;
    }
    static RankController* Player(const Leaderboard::LeaderboardScreen& screen)
    {
        for (auto* row : Rows(screen))
            if (row->IsLocalPlayer) return row;
        return nullptr;
    }

    // A game of the language's Food list at `difficulty`, finished at `seconds`, to its panel's
    // continue.
    void PlayAndContinue(const std::string& difficulty, double seconds)
    {
        StartFromMenu("English", "Food", difficulty);
        FinishGameAt(seconds);
        RunFor(3.1);
        TapObject("GameEndPopup/Card/ContinueButton");
    }
};

} // namespace

TEST_F(LeaderboardPlay, AFirstEasyGameAsksForANameOnceAndStaysLastOf151)
{
    PlayAndContinue("Easy", 120);
    // The prompt, without cancel, the guest name selected in the field.
    ASSERT_TRUE(IsShown("ChangeNickPopup"));
    auto& popup = *Controller().changeNickPopupController;
    EXPECT_EQ(popup.text->Text, Prompt);
    EXPECT_FALSE(popup.cancelButton->ActiveSelf());
    EXPECT_EQ(popup.nickName->SelectedText(), Controller().NickName());
    Type("Mira");
    PressKey(Platform::Input::Key::Enter);
    EXPECT_FALSE(IsShown("ChangeNickPopup"));
    EXPECT_EQ(Controller().NickName(), "Mira");

    // The Easy list: the player last with the old points, then counted up to 32, still last.
    ASSERT_TRUE(IsShown("EndOfGameLeaderboard"));
    RunFor(0.5);
    auto* player = Player(EndOfGame());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->positionText->Text, "151");
    EXPECT_EQ(player->pointsText->Text, "0");
    EXPECT_EQ(player->NickName(), "Mira");
    EXPECT_EQ(Rows(EndOfGame()).size(), 151u);
    RunFor(7.0);
    EXPECT_EQ(player->positionText->Text, "151");
    EXPECT_EQ(player->pointsText->Text, "32");
    EXPECT_EQ(EndOfGame().rankingsRoot->Parent()->ChildCount(), 1) << "no floating copy";

    // Continue: the permission is asked, the menu shows.
    TapObject("EndOfGameLeaderboard/ContinueButton");
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_FALSE(IsShown("EndOfGameLeaderboard"));
    EXPECT_TRUE(Controller().UserData()->IsNotificationPersissionRequested2);

    // After a restart the name is kept and never asked again.
    RunFor(5.5);
    Restart();
    EXPECT_EQ(Controller().NickName(), "Mira");
    PlayAndContinue("Easy", 150);
    EXPECT_FALSE(IsShown("ChangeNickPopup"));
    ASSERT_TRUE(IsShown("EndOfGameLeaderboard"));
    RunFor(0.5);
    EXPECT_EQ(Player(EndOfGame())->NickName(), "Mira");
    EXPECT_EQ(Player(EndOfGame())->pointsText->Text, "32");
}

TEST_F(LeaderboardPlay, AMediumGameOfFiveMinutesClimbsFrom151To140)
{
    PlayAndContinue("Medium", 300);
    ASSERT_TRUE(IsShown("ChangeNickPopup"));
    TapObject("ChangeNickPopup/Card/Buttons/ConfirmButton"); // the guest name, as it stands
    ASSERT_TRUE(IsShown("EndOfGameLeaderboard"));
    EXPECT_EQ(EndOfGame().headerLabel->Text, "Medium");
    RunFor(0.5);
    // Before: places 140 to 150 held by computer players with 39 down to 26 points.
    auto rows = Rows(EndOfGame());
    ASSERT_EQ(rows.size(), 151u);
    std::vector<std::string> before;
    for (int i = 139; i < 150; ++i) before.push_back(rows[static_cast<size_t>(i)]->NickName());
    EXPECT_TRUE(rows[150]->IsLocalPlayer);

    RunFor(7.0);
    rows = Rows(EndOfGame());
    ASSERT_EQ(rows.size(), 151u);
    for (int i = 0; i < 151; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)]->positionText->Text, std::to_string(i + 1));
    EXPECT_TRUE(rows[139]->IsLocalPlayer);
    EXPECT_EQ(rows[139]->pointsText->Text, "40");
    // The eleven players passed are one place lower each: 141 to 151, in their old order.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(rows[static_cast<size_t>(140 + i)]->NickName(), before[static_cast<size_t>(i)]);
        EXPECT_FALSE(rows[static_cast<size_t>(140 + i)]->IsLocalPlayer);
    }
    EXPECT_EQ(rows[138]->positionText->Text, "139");
    EXPECT_GT(std::stoi(rows[138]->pointsText->Text), 40);
}

TEST_F(LeaderboardPlay, TheMenuTabOpensOnTheLastDifficultyAndItsTabsSwitch)
{
    // Before any game: Medium, 70 rows for place 151.
    TapObject("TabBar/LeaderboardTab");
    ASSERT_TRUE(IsShown("LeaderboardScreen"));
    auto& view = MenuView();
    EXPECT_EQ(view.CurrentDifficulty(), Difficulties::Medium);
    EXPECT_EQ(Rows(view).size(), 70u);
    EXPECT_EQ(Player(view)->positionText->Text, "151");
    TapObject("LeaderboardScreen/Leaderboard/Tabs/HardTab");
    EXPECT_EQ(view.CurrentDifficulty(), Difficulties::Hard);
    EXPECT_EQ(Rows(view).size(), 70u);
    // Another tab of the bar hides it; after an Easy game the tab opens on Easy.
    TapObject("TabBar/PlayTab");
    EXPECT_FALSE(IsShown("LeaderboardScreen"));
    PlayAndContinue("Easy", 120);
    TapObject("ChangeNickPopup/Card/Buttons/ConfirmButton");
    RunFor(7.0);
    TapObject("EndOfGameLeaderboard/ContinueButton");
    TapObject("TabBar/LeaderboardTab");
    EXPECT_EQ(view.CurrentDifficulty(), Difficulties::Easy);
    RunFor(1.5);
    EXPECT_EQ(Player(view)->pointsText->Text, "32");
    EXPECT_EQ(Player(view)->positionText->Text, "151");
}

TEST_F(LeaderboardPlay, NicknamesOfEveryKindAreReadBackIntactAfterARestart)
{
    const std::string names[] = {"x",
                                 std::string(10000, 'n'),
                                 "  spaced  ",
                                 "tab\there\x01\x1f" "bell\x07",
                                 "\U0001F600\U0001F44D\U0001F3FD",
                                 "\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u202eevil",
                                 "<size=500%>x</size><b>",
                                 "\"quoted\" back\\slash"};
    for (const auto& name : names) {
        Controller().SetNickName(name);
        RunFor(5.5); // the save loop's write
        Restart();
        EXPECT_EQ(Controller().NickName(), name);
        EXPECT_TRUE(Controller().UserData()->IsNickChanged);
        // Shown on one line, as typed, on the menu's leaderboard.
        TapObject("TabBar/LeaderboardTab");
        auto* player = Player(MenuView());
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->NickName().find('\n'), std::string::npos);
        EXPECT_FALSE(player->nicknameText->RichText);
        TapObject("TabBar/PlayTab");
    }
}
