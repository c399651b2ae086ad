// After a game: the nickname prompt, the leaderboard and the way back to the menu.

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/Services/NotificationsManager.h"
#include "Scripts/Services/RateMyAppManager.h"
#include "Platform/Tasks/Spawn.h"

#include <stdexcept>

namespace Tandorel {

// Goes straight to the leaderboard once the player has set a nickname, or when there is no popup
// to ask with. With a popup but no player record the prompt still opens, and SetNickName then
// keeps nothing.
void GameController::OnGameEndPopupContinue(int oldScore, int newScore)
{
    if ((persistedUserData && persistedUserData->IsNickChanged) || !changeNickPopupController) {
        ShowLeaderboardAnimation(oldScore, newScore);
        return;
    }
    // The leaderboard waits for the popup's callback. ShowLeaderboardAnimation reads the nickname
    // only when it runs, so a name set in the popup is already on both entries.
    changeNickPopupController->Open("Please, set your nickname that will be visible in leaderboards.", false,
                                    [this, oldScore, newScore] { ShowLeaderboardAnimation(oldScore, newScore); });
}

void GameController::SetNickName(const std::string& nickname)
{
    if (!persistedUserData) {
        Platform::Log::Error("No player record is loaded (the account was deleted); the nickname is not kept");
        return;
    }
    persistedUserData->NickName = nickname;
    // Keeps the prompt from opening after later games.
    persistedUserData->IsNickChanged = true;
    // PersistDataCycle clears this mark and saves without its 5000 ms wait, unless a write is
    // still pending.
    persistedUserData->IsDirty = true;
}

void GameController::ShowLeaderboardAnimation(int oldScore, int newScore)
{
    if (fireworks) fireworks->SetActive(false);
    // The leaderboard covers the whole screen; the board under it rests.
    HideBoards();
    RankData oldEntry {NickName(), oldScore, true};
    RankData newEntry {NickName(), newScore, true};
    // The boards are already hidden here, so the menu has to come up in place of the leaderboard.
    if (!leaderboardController) {
        Platform::Log::Error("The game has no end-of-game leaderboard; back to the main menu");
        if (mainMenu) mainMenu->SetActive(true);
        return;
    }
    leaderboardController->ShowWithAnimation(GetLastDifficulty(), oldEntry, newEntry);
}

void GameController::OnLeaderboardHide()
{
    if (!persistedUserData) return;
    Leaderboard::LeaderboardScreen::Guarded("After the leaderboard", [this] {
        // Read before OnGameEnd, so that it tells how things stood before that call.
        bool asked = NotificationsManager::Instance().IsPermissionRequested(*persistedUserData);
        NotificationsManager::Instance().OnGameEnd(*persistedUserData);
        // The review prompt is tried only at the first leaving, with the permission request.
        if (!asked) Platform::Spawn(RateMyAppManager::Instance().OnGameEnd(*persistedUserData), this);
    });
}

RankData GameController::GetPlayerRankData(Difficulties difficulty) const
{
    return RankData {NickName(), GetScore(difficulty), true};
}

// Returns a reference into the loaded record, not a copy, so callers must not keep it beyond that
// record. A missing list throws instead of passing for an empty one.
const std::vector<RankData>& GameController::GetLeaderboard(Difficulties difficulty) const
{
    if (leaderboard && leaderboard->Leaderboards)
        if (const auto* list = leaderboard->Leaderboards->Find(difficulty)) return *list;
    throw std::out_of_range("the leaderboard record has no list of players for " + std::string(Platform::Json::EnumName(difficulty)));
}

Difficulties GameController::GetLastDifficulty() const
{
    // Medium stands in when there is no record or no last game, so callers get a usable
    // difficulty.
    if (!persistedUserData || !persistedUserData->LastGame) return Difficulties::Medium;
    return persistedUserData->LastGame->Difficulty;
}

const std::vector<RankData>& GameController::GetLastLeaderboard(Difficulties& difficulty) const
{
    // Set before the lookup, so the caller has the difficulty even if GetLeaderboard throws.
    difficulty = GetLastDifficulty();
    return GetLeaderboard(difficulty);
}

void GameController::OnNickChangedInOnboarding(const std::function<void()>& action)
{
    // Calling an empty std::function would throw.
    if (action) action();
}

} // namespace Tandorel
