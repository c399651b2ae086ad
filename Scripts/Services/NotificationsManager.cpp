#include "Scripts/Services/NotificationsManager.h"

#include "Platform/Log/Log.h"

namespace Tandorel {

NotificationsManager& NotificationsManager::Instance()
{
    static NotificationsManager instance;
    return instance;
}

void NotificationsManager::OnStart(PersistedUserData&)
{
    Platform::Log::Info("Reminders: no notification service on this platform; nothing scheduled");
}

void NotificationsManager::OnGameEnd(PersistedUserData& userData)
{
    if (userData.IsNotificationPersissionRequested2) return;
    userData.IsNotificationPersissionRequested2 = true;
    Platform::Log::Info("Reminders: no notification service on this platform; the permission is not asked and nothing is scheduled");
}

} // namespace Tandorel
