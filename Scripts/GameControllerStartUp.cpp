// Start-up, the save loop and account deletion.

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Random/Random.h"
#include "Platform/Services/AdNetwork.h"
#include "Platform/Services/Analytics.h"
#include "Platform/Services/InstallId.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/Time/Clock.h"
#include "Scripts/ContentResources.h"
#include "Scripts/GameController.h"
#include "Scripts/InitialData.h"
#include "Scripts/Leaderboard/LeaderboardSeed.h"
#include "Scripts/Leaderboard/OfflineDrift.h"
#include "Scripts/Services/NotificationsManager.h"
#include "Scripts/StoredRecords.h"
#include "Scripts/TimerController.h"

#include <cstdio>

namespace Tandorel {

using Platform::PreferenceStore;

void GameController::StartUp()
{
    if (started) return;
    started = true;
    auto& store = PreferenceStore::Current();

    // 1. The user record; none means a first run.
    auto stored = ReadStoredRecord<PersistedUserData>(store, UserDataKey);
    if (stored) persistedUserData = std::make_shared<PersistedUserData>(std::move(*stored));

    // 2. Outside services, with the terms dialog and the consent step on a first run.
    ResolveConsent(persistedUserData.get());

    // 3. A new guest player.
    if (!persistedUserData) {
        persistedUserData = std::make_shared<PersistedUserData>();
        char nick[16];
        std::snprintf(nick, sizeof nick, "Guest_%04d", Platform::Random::Current().Range(1, 1000));
        persistedUserData->NickName = nick;
    }

    // 4. The computer players, aged by the time the game was closed, stamped and written back.
    LoadLeaderboard();

    // 5. The history.
    auto history = ReadStoredRecord<Tandorel::PersistedHistory>(store, HistoryKey);
    persistedHistory = std::make_shared<Tandorel::PersistedHistory>(history ? std::move(*history) : Tandorel::PersistedHistory {});

    // 6. The category word sets.
    categories = CategoriesHash(LoadRequiredResource<Tandorel::Categories>("CategoriesSet"));

    // 7. The save loop; its first pass runs now.
    Platform::Spawn(PersistDataCycle(), this);

    // 8. The unfinished game, if any.
    StartExistingGame();

    // 9. Reminders.
    NotificationsManager::Instance().OnStart(*persistedUserData);
}

void GameController::LoadLeaderboard()
{
    auto& store = PreferenceStore::Current();
    auto stored = ReadStoredRecord<PersistedLeaderboard>(store, LeaderboardKey);
    auto now = Platform::Clock::Current().UtcNow();
    // The seed holds every difficulty; it is read when a list is missing.
    auto loadSeed = [] {
        auto seed = LoadRequiredResource<InitialData>("InitialData");
        if (!seed.Leaderboards) throw Platform::FatalError("built-in resource \"InitialData\" has no Leaderboards");
        for (Difficulties missing : MissingDifficulties(*seed.Leaderboards))
            throw Platform::FatalError("built-in resource \"InitialData\" has no list of players for " +
                                       Platform::Json::EnumName(missing));
        return std::move(*seed.Leaderboards);
    };
    if (stored && stored->Leaderboards) {
        leaderboard = std::make_shared<PersistedLeaderboard>(std::move(*stored));
        // A stamp written with an offset reads as a local time; the drift counts from UTC.
        if (leaderboard->LastUpdate.Kind() == Platform::DateTimeKind::Local)
            leaderboard->LastUpdate = Platform::Clock::Current().Zone().ToUtc(leaderboard->LastUpdate);
        ApplyOfflineDrift(*leaderboard, now, Platform::Random::Current());
        if (!MissingDifficulties(*leaderboard->Leaderboards).empty())
            for (Difficulties added : CompleteFromSeed(*leaderboard, loadSeed()))
                Platform::Log::Error("The stored leaderboard has no list of players for " + Platform::Json::EnumName(added) +
                                     "; that list starts again from the built-in players");
    } else {
        leaderboard = std::make_shared<PersistedLeaderboard>();
        leaderboard->Leaderboards = loadSeed();
    }
    leaderboard->LastUpdate = now;
    WriteStoredRecord(store, LeaderboardKey, *leaderboard);
}

Platform::Task GameController::PersistDataCycle()
{
    auto& store = PreferenceStore::Current();
    saving = true;
    while (true) {
        // A write that met a busy store is tried again soon, never in the same frame.
        if (store.HasPendingWrites()) co_await Platform::Delay(1000);
        else if (persistedUserData && persistedUserData->IsDirty) persistedUserData->IsDirty = false;
        else co_await Platform::Delay(5000);
        // After DeleteAccount no record is held, and "null" is what is stored.
        SaveUserDataNow(PreferenceStore::FrameSafeWait);
        if (!persistedUserData && !store.HasPendingWrites()) co_return;
    }
}

void GameController::DeleteAccount()
{
    auto& store = PreferenceStore::Current();
    store.SetString(UserDataKey, "");
    store.SetString(HistoryKey, "");
    store.SetString(LeaderboardKey, "");
    Platform::Analytics::Current().ResetAnalyticsData();
    // The installation's and the advertising identifiers go with the account: the next ones
    // asked for are new.
    Platform::InstallId::Forget(store);
    Platform::AdNetwork::Current().ForgetAdvertisingId();
    persistedUserData.reset();
}

void GameController::FinishOnboarding()
{
    if (!persistedUserData) return;
    persistedUserData->IsDirty = true;
    persistedUserData->IsOnboardingFinished = true;
    if (timerController) timerController->UnPause();
}

const std::string& GameController::NickName() const
{
    static const std::string none;
    return persistedUserData ? persistedUserData->NickName : none;
}

const Tandorel::AvailableBoards& GameController::GetBoards()
{
    if (!availableBoards) availableBoards = LoadRequiredResource<Tandorel::AvailableBoards>("Boards/AvailableBoards");
    return *availableBoards;
}

} // namespace Tandorel
