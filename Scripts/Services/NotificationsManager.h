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
    // Whether the notification permission was asked for this player.
    bool IsPermissionRequested(const PersistedUserData& userData) const { return userData.IsNotificationPersissionRequested2; }
    // Every time the end-of-game leaderboard is left; only the first time does anything: the
    // flag is set, the permission asked and the reminders scheduled.
    void OnGameEnd(PersistedUserData& userData);
};

} // namespace Tandorel
