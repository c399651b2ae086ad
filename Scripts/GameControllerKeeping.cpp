// Keeping the user record when the run ends or the app goes away.

#include "Platform/Log/Log.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Scripts/GameController.h"
#include "Scripts/StoredRecords.h"

namespace Tandorel {

bool GameController::SaveUserDataNow(std::chrono::milliseconds wait)
{
    if (!saving) return true;
    auto& store = Platform::PreferenceStore::Current();
    WriteStoredRecord(store, UserDataKey, persistedUserData);
    return store.FlushPendingWrites(wait);
}

void GameController::OnApplicationPause(bool paused)
{
    if (paused) SaveUserDataNow(Platform::PreferenceStore::FrameSafeWait);
}

void GameController::OnApplicationQuit()
{
    // No frame follows, so the last writes may wait a little longer for a lock.
    if (!SaveUserDataNow(std::chrono::milliseconds(1000)))
        Platform::Log::Error("The game closes with changes that the busy preference store did not take; they are lost");
}

} // namespace Tandorel
