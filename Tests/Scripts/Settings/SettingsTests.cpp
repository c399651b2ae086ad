/*
 * Drives the settings screen and the deletion of an account through button presses, and checks the
 * identifiers that are shown, kept or dropped. The fixture builds a small scene with a game, a
 * version row and an identifier label over the store of the game fixture. Pressing the row often
 * enough shows the installation identifier at once and the advertising identifier a frame later.
 * Both are stored and last across starts until DeleteAccount clears them with the player's data.
 */
#include "Platform/Log/Log.h"
#include "Platform/Services/AppInfo.h"
#include "Platform/Services/InstallId.h"
#include "Platform/Services/Local/LocalAdNetwork.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"
#include "Scripts/Popups/DeleteAccountPopupController.h"
#include "Scripts/Settings/AppVersionController.h"
#include "Scripts/Settings/SettingsController.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <regex>

using namespace Tandorel;
using Platform::UI::Button;
using Platform::UI::Label;

namespace {

class Settings : public ::testing::Test, public TestSupport::GameFixture {
protected:
    // About stays inactive while it is put together, so its components have their fields set by
    // the time it is activated in the last line. Activating it earlier would let them run without
    // their label and button.
    Settings()
    {
        WriteStartUpContent();
        auto& root = scene->Root();
        game = &root.CreateChild("Game").AddComponent<GameController>();
        about = &root.CreateChild("About");
        about->SetActive(false);
        version = &about->CreateChild("Version").AddComponent<Label>();
        auto& versionObject = version->Object();
        versionObject.AddComponent<AppVersionController>().text = version;
        row = &versionObject.AddComponent<Button>();
        ids = &about->CreateChild("Ids").AddComponent<Label>();
        ids->Object().SetActive(false);
        settings = &about->AddComponent<SettingsController>();
        settings->vendorID = ids;
        settings->clientVersionButton = row;
        about->SetActive(true);
    }

    Platform::LocalAppInfo info {"1.2.3"};
    // Declared after info because it refers to it. Both exist before the constructor body runs, so
    // the version label finds 1.2.3 when About is activated.
    Platform::AppInfo::Scope infoScope {info};
    GameController* game = nullptr;
    Platform::SceneObject* about = nullptr;
    Label* version = nullptr;
    Label* ids = nullptr;
    Button* row = nullptr;
    SettingsController* settings = nullptr;
};

} // namespace

TEST_F(Settings, TheVersionLabelNamesTheApplicationsVersion) { EXPECT_EQ(version->Text, "Version: 1.2.3"); }

TEST_F(Settings, TheFifthPressOfTheVersionRowShowsTheIdentifiersAndEveryLaterPressAgain)
{
    // Capturing starts before the first press, so the check at the end covers every line the
    // presses lead to.
    Platform::Log::Capture log;
    for (int i = 0; i < 4; ++i) row->Click();
    EXPECT_FALSE(ids->Object().ActiveSelf());
    EXPECT_EQ(ids->Text, "");

    row->Click();
    ASSERT_TRUE(ids->Object().ActiveSelf());
    const std::string id = Platform::InstallId::Get(*store);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    // The press writes the D: text itself and the T: text replaces it later, so this check has to
    // come before Frame.
    EXPECT_EQ(ids->Text, "D:" + id);
    Frame();
    // The advertising network answers later, with an identifier of its own.
    const std::string advertisingId = store->GetString(Platform::Local::LocalAdNetwork::AdvertisingIdKey);
    EXPECT_TRUE(std::regex_match(advertisingId, std::regex("[0-9a-f]{32}"))) << advertisingId;
    EXPECT_NE(advertisingId, id) << "two identifiers, drawn apart";
    EXPECT_EQ(ids->Text, "T:" + advertisingId);

    row->Click();
    EXPECT_EQ(ids->Text, "D:" + id) << "the same installation, the same identifier";
    Frame();
    EXPECT_EQ(ids->Text, "T:" + advertisingId) << "and the same advertising identifier";
    // The four presses without effect count too: 4 + 1 + 1.
    EXPECT_EQ(settings->Clicks(), 6);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(id), std::string::npos) << "never logged: " << line.text;
        EXPECT_EQ(line.text.find(advertisingId), std::string::npos) << "never logged: " << line.text;
    }
}

TEST_F(Settings, TheAdvertisingIdentifierIsKeptAcrossStartsAndRenewedWithTheAccount)
{
    std::string answered;
    // Makes one request and returns its answer. Setting the text to "none" first tells a new
    // answer from the one before. The callback writes to it by reference, so a frame has to pass
    // before the value is read.
    auto ask = [&] {
        answered = "none";
        info.RequestAdvertisingIdentifier([&](const Platform::AppInfo::AdvertisingIdAnswer& answer) { answered = answer.id; });
        EXPECT_EQ(answered, "none") << "never answered inside the request";
        Frame();
        return answered;
    };
    const std::string first = ask();
    ASSERT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}"))) << first;
    EXPECT_EQ(ask(), first);

    // A new run: new services over the same store.
    UseServices({});
    EXPECT_EQ(ask(), first) << "kept in the store across starts";

    // Deleting empties the stored value and draws nothing; the next request draws the new
    // identifier.
    game->DeleteAccount();
    EXPECT_EQ(store->GetString(Platform::Local::LocalAdNetwork::AdvertisingIdKey), "");
    const std::string second = ask();
    EXPECT_TRUE(std::regex_match(second, std::regex("[0-9a-f]{32}"))) << second;
    EXPECT_NE(second, first) << "a deleted account takes its advertising identifier along";
    // Starting again shows that the second identifier was stored too and not just held in memory.
    UseServices({});
    EXPECT_EQ(ask(), second);
}

TEST_F(Settings, TheInstallationIdentifierIsKeptDrawnAnewWhenForgottenOrDamaged)
{
    const std::string first = Platform::InstallId::Get(*store);
    // Get stores what it draws, so the first call settles the value for the later ones.
    EXPECT_EQ(store->GetString(Platform::InstallId::Key), first);
    EXPECT_EQ(Platform::InstallId::Get(*store), first);

    game->DeleteAccount(); // the identifier goes with the account
    EXPECT_EQ(store->GetString(Platform::InstallId::Key), "");
    const std::string second = Platform::InstallId::Get(*store);
    EXPECT_NE(second, first);

    // A stored text that is not 32 hexadecimal digits is not handed out; Get draws a new
    // identifier instead.
    store->SetString(Platform::InstallId::Key, "not an identifier");
    const std::string third = Platform::InstallId::Get(*store);
    EXPECT_TRUE(std::regex_match(third, std::regex("[0-9a-f]{32}")));
}

TEST_F(Settings, ConfirmingTheDeletionDeletesTheAccountAndShowsThatItIsDone)
{
    auto& confirmation = scene->Root().CreateChild("Confirmation");
    // Inactive until the controller below has its button, its popup and its game.
    confirmation.SetActive(false);
    auto& completed = scene->Root().CreateChild("Completed");
    completed.SetActive(false);
    auto& deleter = confirmation.AddComponent<DeleteAccountPopupController>();
    deleter.confirmationButton = &confirmation.CreateChild("Yes").AddComponent<Button>();
    deleter.deleteAccountCompletedPopup = &completed;
    deleter.gameController = game;
    confirmation.SetActive(true);
    // Without this, the check after the press could pass on a game that had not loaded at all.
    ASSERT_TRUE(game->IsLoaded());

    deleter.confirmationButton->Click();
    EXPECT_FALSE(game->IsLoaded());
    EXPECT_TRUE(completed.ActiveSelf());
    EXPECT_TRUE(confirmation.ActiveSelf()) << "the handler leaves the confirmation to the scene's buttons";
    EXPECT_EQ(store->GetString("userData"), "");
    EXPECT_EQ(store->GetString("history"), "");
    EXPECT_EQ(store->GetString("leaderboard"), "");
    // Within these 5.1 seconds userData is written again. The text is JSON null, so the deleted
    // record does not come back with a later save.
    RunFor(5.1);
    EXPECT_EQ(store->GetString("userData"), "null");
}
