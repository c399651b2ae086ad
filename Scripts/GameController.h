#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/AvailableBoards.h"
#include "Scripts/Categories.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"
#include "Scripts/PersistedLeaderboard.h"

#include <memory>
#include <optional>

namespace Tandorel {

// The hub of the game: owns the player's stored records for the whole run, starts the game up
// when the scene is made, keeps the user record saved, and is what every screen calls to play.
class GameController : public Platform::ComponentOf<GameController> {
public:
    // The stored keys of the three records.
    static constexpr const char* UserDataKey = "userData";
    static constexpr const char* HistoryKey = "history";
    static constexpr const char* LeaderboardKey = "leaderboard";

    // The user record; null before start-up and after DeleteAccount.
    const std::shared_ptr<PersistedUserData>& UserData() const { return persistedUserData; }
    const std::shared_ptr<Tandorel::PersistedHistory>& PersistedHistory() const { return persistedHistory; }
    const std::shared_ptr<PersistedLeaderboard>& Leaderboard() const { return leaderboard; }
    // The board index, read from "Boards/AvailableBoards" on first use and kept.
    const Tandorel::AvailableBoards& AvailableBoards() { return GetBoards(); }
    const CategoriesHash& Categories() const { return categories; }
    const std::string& NickName() const;

    bool IsLoaded() const { return persistedUserData != nullptr; }
    // True while onboarding is unfinished; callers test IsLoaded() first.
    bool IsOnboarding() const { return persistedUserData && !persistedUserData->IsOnboardingFinished; }
    void FinishOnboarding();
    // Empties the three stored records, resets usage analytics and drops the user record; the
    // save loop then stores "null" once and stops.
    void DeleteAccount();

    // Runs start-up; called when the scene makes the controller.
    void StartUp();

protected:
    void OnCreated() override { StartUp(); }

private:
    const Tandorel::AvailableBoards& GetBoards();
    void ResolveConsent(const PersistedUserData* storedUserData);
    void LoadLeaderboard();
    Platform::Task PersistDataCycle();
    void StartExistingGame();

    std::shared_ptr<Tandorel::PersistedHistory> persistedHistory;
    std::shared_ptr<PersistedUserData> persistedUserData;
    std::shared_ptr<PersistedLeaderboard> leaderboard;
    std::optional<Tandorel::AvailableBoards> availableBoards;
    CategoriesHash categories;
    bool started = false;
};

} // namespace Tandorel
