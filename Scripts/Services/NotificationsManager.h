#pragma once

#include "Scripts/PersistedData.h"

namespace Tandorel {

// Reminder notifications. The reminders and the permission request are not connected to a
// notification service on this platform yet; each call says so in the log.
class NotificationsManager {
public:
    static NotificationsManager& Instance();

    // Once at the end of start-up: renews the reminders when notifications are allowed.
    void OnStart(PersistedUserData& userData);
};

} // namespace Tandorel
