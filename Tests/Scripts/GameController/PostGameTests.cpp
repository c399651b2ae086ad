/*
 * These tests drive a started game controller through what follows a finished game: the last
 * difficulty, leaderboard lookups, the nickname and the screens left behind. The fixture supplies
 * the scene, clock, store and built-in content. Tests arrange the store or content before Start,
 * or alter the live user record after it, then read the result from memory, the store or the
 * captured log. Several repeat their checks after DeleteAccount, because the controller must keep
 * answering when it has no user record.
 */
#include "Platform/Json/Json.h"
#include "Platform/Log/FatalError.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"
#include "Tests/Support/GameControllerFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
namespace Json = Platform::Json;

namespace {

class PostGame : public TestSupport::GameControllerFixture {
protected:
    // Needs a started controller that still holds its user record, since UserData is dereferenced
    // unchecked.
    void LastGame(Difficulties difficulty)
    {
        controller->UserData()->LastGame = std::make_shared<Game>();
        controller->UserData()->LastGame->Difficulty = difficulty;
    }
};

} // namespace

TEST_F(PostGame, TheLastDifficultyIsMediumWithoutAGameOrARecord)
{
    auto& game = Start();
    EXPECT_EQ(game.GetLastDifficulty(), Difficulties::Medium);
    LastGame(Difficulties::Hard);
    EXPECT_EQ(game.GetLastDifficulty(), Difficulties::Hard);
    // Starts as Easy so that Hard can only have come from the call, which reports the chosen
    // difficulty through this argument.
    Difficulties shown = Difficulties::Easy;
    const auto& list = game.GetLastLeaderboard(shown);
    EXPECT_EQ(shown, Difficulties::Hard);
    EXPECT_EQ(&list, game.Leaderboard()->Leaderboards->Find(Difficulties::Hard)) << "the record's own list";
    game.DeleteAccount();
    EXPECT_EQ(game.GetLastDifficulty(), Difficulties::Medium);
}

TEST_F(PostGame, ThePlayersEntryCarriesTheNicknameAndThePointsOfThatDifficulty)
{
    auto& game = Start();
    RankData none = game.GetPlayerRankData(Difficulties::Easy);
    EXPECT_EQ(none.NickName, game.NickName());
    EXPECT_EQ(none.Points, 0);
    EXPECT_TRUE(none.IsPlayer);
    // Score is absent until emplaced, and the entry reads 0 points then. A score that exists but
    // lacks the asked difficulty reads 0 as well, as Hard does here.
    game.UserData()->Score.emplace();
    game.UserData()->Score->Set(Difficulties::Medium, 140);
    EXPECT_EQ(game.GetPlayerRankData(Difficulties::Medium).Points, 140);
    EXPECT_EQ(game.GetPlayerRankData(Difficulties::Hard).Points, 0);

    // Erased from the live record after the start, because a list missing earlier would be filled
    // in from the seed.
    game.Leaderboard()->Leaderboards->erase(Difficulties::Hard);
    try {
        (void)game.GetLeaderboard(Difficulties::Hard);
        ADD_FAILURE() << "no error for a missing list";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("Hard"), std::string::npos) << e.what();
    }
}

TEST_F(PostGame, TheNicknameIsStoredExactlyAndMarkedSet)
{
    auto& game = Start();
    // Cleared first, so the flag found below must have been raised by SetNickName.
    game.UserData()->IsDirty = false;
    game.SetNickName("  two  spaces ");
    EXPECT_EQ(game.NickName(), "  two  spaces ");
    EXPECT_TRUE(game.UserData()->IsNickChanged);
    EXPECT_TRUE(game.UserData()->IsDirty);
    RunFor(5.1); // the save loop's next write
    auto stored = Json::Read<PersistedUserData>(store->GetString(GameController::UserDataKey));
    ASSERT_TRUE(stored.Ok() && stored.value);
    EXPECT_EQ(stored.value->NickName, "  two  spaces ");
    EXPECT_TRUE(stored.value->IsNickChanged);

    // With the record gone (the account deleted), nothing is kept and the line says why.
    game.DeleteAccount();
    Platform::Log::Capture log;
    game.SetNickName("Late");
    EXPECT_EQ(game.NickName(), "");
    EXPECT_EQ(log.Count("the nickname is not kept"), 1u);
    int runs = 0;
    // With no record there is no nickname to wait for, so the callback runs at once, inside the
    // call.
    game.OnNickChangedInOnboarding([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST_F(PostGame, LeavingTheLeaderboardAsksThePermissionOnceAndTriesTheReviewOnlyThen)
{
    // The cases place the review threshold between 3 and 5 games. The permission is asked in all
    // three.
    struct Case { int gamePlayed; bool review; };
    for (const auto& c : {Case {3, false}, Case {5, true}, Case {7, true}}) {
        // A new scene and overwritten user text keep one case's request flags out of the next.
        scene = std::make_unique<Platform::Scene>(clock);
        store->SetString(GameController::UserDataKey, "");
        auto& game = Start();
        auto& user = *game.UserData();
        user.GamePlayed = c.gamePlayed;
        game.OnLeaderboardHide();
        EXPECT_TRUE(user.IsNotificationPersissionRequested2) << c.gamePlayed;
        EXPECT_EQ(user.IsRateMyAppDisplayed4, c.review) << c.gamePlayed;
        // Later leavings start nothing, however many games were played by then.
        user.GamePlayed = 50;
        // For the first case this is the telling step: 50 games would qualify for the review, yet
        // the flag stays false, because the chance came only with the first leaving.
        game.OnLeaderboardHide();
        RunFor(0.1);
        EXPECT_EQ(user.IsRateMyAppDisplayed4, c.review) << c.gamePlayed;
    }
}

TEST_F(PostGame, WithoutTheLeaderboardScreenContinueStillReachesTheMenu)
{
    auto& game = Start();
    auto& menu = scene->Root().CreateChild("Menu");
    menu.SetActive(false);
    game.mainMenu = &menu;
    game.UserData()->IsNickChanged = true;
    Platform::Log::Capture log;
    game.OnGameEndPopupContinue(0, 20);
    EXPECT_TRUE(menu.ActiveSelf());
    // The absent screen is reported once, and the menu is activated all the same.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(PostGame, AStoredLeaderboardMissingADifficultyIsCompletedFromTheSeed)
{
    // Only Easy is stored. Its name is checked below but not its 7 points, since an old list can
    // gain random points at start.
    store->SetString(GameController::LeaderboardKey,
                     R"({"Leaderboards":{"Easy":[{"NickName":"Kept","Points":7}]},"LastUpdate":"2020-01-01T00:00:00Z"})");
    Platform::Log::Capture log;
    auto& game = Start();
    const auto& lists = *game.Leaderboard()->Leaderboards;
    ASSERT_NE(lists.Find(Difficulties::Medium), nullptr);
    ASSERT_NE(lists.Find(Difficulties::Hard), nullptr);
    EXPECT_EQ(lists.Find(Difficulties::Medium)->front().NickName, "Cy");
    EXPECT_EQ(lists.Find(Difficulties::Hard)->size(), 2u);
    ASSERT_EQ(lists.Find(Difficulties::Easy)->size(), 1u);
    EXPECT_EQ(lists.Find(Difficulties::Easy)->front().NickName, "Kept");
    auto errors = log.Errors();
    // One error for each list filled in, Medium before Hard.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no list of players for Medium"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("for Hard"), std::string::npos) << errors[1];
    // The completed record is what is written back.
    auto written = Json::Read<PersistedLeaderboard>(WritesOf(GameController::LeaderboardKey).back());
    ASSERT_TRUE(written.Ok() && written.value);
    // Three lists in the last written text show that the completion came before the write.
    EXPECT_EQ(written.value->Leaderboards->size(), 3u);
}

TEST_F(PostGame, ASeedWithoutADifficultyStopsTheStartWithItsName)
{
    // Easy is present but empty and draws no complaint; only the absent Medium does. The seed is
    // the last source of lists, so a gap here is fatal, unlike one in the stored record.
    content.Write("InitialData.json", R"({"Leaderboards":{"Easy":[],"Hard":[]}})");
    try {
        Start();
        ADD_FAILURE() << "the start went on";
    } catch (const Platform::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("no list of players for Medium"), std::string::npos) << e.what();
    }
}
