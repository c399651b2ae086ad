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

} // namespace Tandorel
