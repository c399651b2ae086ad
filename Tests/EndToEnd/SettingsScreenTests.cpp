/*
 * Drives the settings tab as a player would: revealing the identifiers, changing the nickname and
 * deleting the account. Each test answers the first-run dialogs, opens the tab, taps objects by
 * path and compares the labels with the controller and the store. The store outlives a restart, so
 * the deletion is judged both by what is left in it and by how the next run begins.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Services/InstallId.h"
#include "Platform/Services/Local/LocalAdNetwork.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"
#include "Scripts/PersistedData.h"

#include <gtest/gtest.h>

using EndToEnd::PlayWorld;

namespace {

class SettingsScreen : public ::testing::Test, public PlayWorld {
protected:
    SettingsScreen() : PlayWorld(FirstRun::Left) {}

    // Takes the first label found at the path, which lets a caller name a container. The object
    // must exist and hold a label, since neither is checked.
    std::string Text(const std::string& path) { return Find(path)->GetComponentsInChildren<Platform::UI::Label>().front()->Text; }
};

} // namespace

TEST_F(SettingsScreen, ShowsTheVersionAndFromTheFifthPressTheIdentifiers)
{
    AnswerFirstRunDialogs();
    TapObject("TabBar/SettingsTab");
    EXPECT_EQ(Text("AboutCard/VersionRow/Version"), "Version: 9.8.7");
    EXPECT_EQ(Text("PlayerCard/NickName"), Controller().NickName());
    // Four presses must still show nothing; the fifth, below, reveals the identifier.
    for (int i = 0; i < 4; ++i) TapObject("AboutCard/VersionRow");
    EXPECT_FALSE(IsShown("AboutCard/VendorId"));
    TapObject("AboutCard/VersionRow");
    ASSERT_TRUE(IsShown("AboutCard/VendorId"));
    const std::string id = store->GetString(Platform::InstallId::Key);
    EXPECT_EQ(id.size(), 32u);
    // The install identifier, marked D:, stands in at first. The advertising identifier is asked
    // for asynchronously and replaces it, marked T:, a frame later.
    EXPECT_EQ(Text("AboutCard/VendorId"), "D:" + id);
    Frame(); // the advertising identifier's answer, from the local advertising network
    const std::string advertisingId = store->GetString(Platform::Local::LocalAdNetwork::AdvertisingIdKey);
    EXPECT_EQ(advertisingId.size(), 32u);
    EXPECT_EQ(Text("AboutCard/VendorId"), "T:" + advertisingId);
}

TEST_F(SettingsScreen, TheNicknameChangesThroughItsPopupAndShowsAtOnce)
{
    AnswerFirstRunDialogs();
    TapObject("TabBar/SettingsTab");
    TapObject("PlayerCard/ChangeNickButton");
    ASSERT_TRUE(IsShown("ChangeNickPopup"));
    EXPECT_TRUE(IsShown("ChangeNickPopup/Card/Buttons/CancelButton")) << "from the settings the popup can be cancelled";
    // Tags are typed on purpose: the name must be stored unchanged and its label must not
    // interpret them.
    Type("<b>Zoe</b>");
    TapObject("ChangeNickPopup/Card/Buttons/ConfirmButton");
    EXPECT_FALSE(IsShown("ChangeNickPopup"));
    EXPECT_EQ(Controller().NickName(), "<b>Zoe</b>");
    // The label takes up the new name by the next frame.
    Frame();
    auto* label = Find("PlayerCard/NickName")->GetComponentsInChildren<Platform::UI::Label>().front();
    EXPECT_EQ(label->Text, "<b>Zoe</b>");
    EXPECT_FALSE(label->RichText) << "a player's name is shown as typed, never as markup";

    TapObject("PlayerCard/ChangeNickButton");
    // While the field is being edited the first press only ends the edit, so closing the popup
    // takes a second one.
    PressKey(Platform::Input::Key::Escape); // ends the edit of the field
    PressKey(Platform::Input::Key::Escape);
    EXPECT_FALSE(IsShown("ChangeNickPopup")) << "the back key cancels";
    EXPECT_EQ(Controller().NickName(), "<b>Zoe</b>");
}

TEST_F(SettingsScreen, DeletingTheAccountEmptiesTheStoreAndTheNextStartIsAFirstRun)
{
    AnswerFirstRunDialogs();
    // Gives the player a last game, so that finding none after the deletion means something.
    StartFromMenu("English", "Animals", "Easy");
    TapObject("BackButton");
    TapObject("ReturnToMenuPopup/Card/YesButton");
    TapObject("TabBar/SettingsTab");
    TapObject("AboutCard/VersionRow"); // the identifier is made on its first use
    (void)Platform::InstallId::Get(*store);
    ASSERT_FALSE(store->GetString(Platform::InstallId::Key).empty());
    // With the press above these make five, enough to reveal the identifier.
    for (int i = 0; i < 4; ++i) TapObject("AboutCard/VersionRow");
    Frame();
    const std::string advertisingId = store->GetString(Platform::Local::LocalAdNetwork::AdvertisingIdKey);
    ASSERT_EQ(Text("AboutCard/VendorId"), "T:" + advertisingId);
    ASSERT_EQ(advertisingId.size(), 32u);

    // Cancelling is tried first, to show that opening the popup alone deletes nothing.
    TapObject("AccountCard/DeleteAccountButton");
    ASSERT_TRUE(IsShown("DeleteAccountPopup"));
    TapObject("DeleteAccountPopup/Card/CancelButton");
    EXPECT_FALSE(IsShown("DeleteAccountPopup"));
    EXPECT_TRUE(Controller().IsLoaded()) << "keeping it changes nothing";

    TapObject("AccountCard/DeleteAccountButton");
    TapObject("DeleteAccountPopup/Card/DeleteButton");
    EXPECT_TRUE(IsShown("DeleteAccountCompletedPopup"));
    EXPECT_FALSE(IsShown("DeleteAccountPopup"));
    EXPECT_FALSE(Controller().IsLoaded());
    EXPECT_EQ(store->GetString("history"), "");
    EXPECT_EQ(store->GetString("leaderboard"), "");
    EXPECT_EQ(store->GetString(Platform::InstallId::Key), "");
    EXPECT_EQ(store->GetString(Platform::Local::LocalAdNetwork::AdvertisingIdKey), "");
    // Runs past the 5 second save. With the account gone it writes "null", so the deleted player
    // is not brought back into the store.
    RunFor(5.1);
    EXPECT_EQ(store->GetString("userData"), "null");
    // Both ways out are tried, the back key and another tab, and neither may close the popup.
    PressKey(Platform::Input::Key::Escape);
    TapObject("TabBar/PlayTab");
    EXPECT_TRUE(IsShown("DeleteAccountCompletedPopup")) << "with no account left the popup stays";

    Restart();
    Frame(); // the terms dialog opens in the second frame of a run
    EXPECT_TRUE(IsShown("TermsDialog")) << "the next start is a first run";
    EXPECT_TRUE(Controller().IsOnboarding());
    EXPECT_EQ(Controller().NickName().rfind("Guest_", 0), 0u);
    EXPECT_EQ(Controller().UserData()->LastGame, nullptr);
    EXPECT_TRUE(Controller().PersistedHistory()->HistoryEntries.empty());

    AnswerFirstRunDialogs();
    TapObject("TabBar/SettingsTab");
    // The presses are counted afresh in the new run, so all five are needed again.
    for (int i = 0; i < 5; ++i) TapObject("AboutCard/VersionRow");
    Frame();
    const std::string renewed = store->GetString(Platform::Local::LocalAdNetwork::AdvertisingIdKey);
    EXPECT_EQ(renewed.size(), 32u);
    // Having an identifier again is not enough: it must differ from the deleted player's, or the
    // two could be linked.
    EXPECT_NE(renewed, advertisingId);
    EXPECT_EQ(Text("AboutCard/VendorId"), "T:" + renewed) << "the new player's advertising identifier";
}
