/*
 * Schedules three reminders from two places: at start, where older ones are cancelled first, and
 * at the first end of a game, after asking for permission. Both go through ScheduleNotification,
 * which does nothing until the flag in the user data is set, so OnGameEnd has to set it before
 * scheduling.
 */
#include "Scripts/Services/NotificationsManager.h"

#include "Platform/Services/Notifications.h"
#include "Platform/Time/Clock.h"
#include "Scripts/Services/TraceManager.h"

#include <exception>

namespace Tandorel {

namespace {

// Counts from 1: 1 January gives 1 and 1 February gives 32.
int DayOfYear(Platform::DateTime local)
{
    const auto civil = local.ToCivil();
    return static_cast<int>(Platform::DaysFromCivil(civil.year, civil.month, civil.day) -
                            Platform::DaysFromCivil(civil.year, 1, 1)) + 1;
}

} // namespace

void NotificationsManager::OnStart(PersistedUserData& userData)
{
    try {
        if (!Platform::Permissions::Current().HasPermission(Platform::PostNotificationsPermission)) return;
        Platform::Notifications::Current().CancelAll();
        ScheduleNotification(userData);
    } catch (const std::exception&) {
        // Reminders are a nicety: a failure is dropped.
    }
}

void NotificationsManager::OnGameEnd(PersistedUserData& userData)
{
    if (userData.IsNotificationPersissionRequested2) return;
    userData.IsNotificationPersissionRequested2 = true;
    try {
        TraceManager::Instance().Trace("NotificationPermission");
        RequestAndroidPermissions();
        ScheduleNotification(userData);
    } catch (const std::exception&) {
        // Dropped, as at start; the flag stays set.
    }
}

void NotificationsManager::RequestAndroidPermissions()
{
    auto& permissions = Platform::Permissions::Current();
    if (permissions.HasPermission(Platform::PostNotificationsPermission)) return;
    permissions.RequestPermission(Platform::PostNotificationsPermission);
    Platform::Notifications::Current().RegisterChannel({ChannelId, "Tandorel", "Repetable notifications", 3});
}

void NotificationsManager::ScheduleNotification(const PersistedUserData& userData)
{
    if (!userData.IsNotificationPersissionRequested2) return;
    auto& notifications = Platform::Notifications::Current();
    for (int k = 0; k < 3; ++k) {
        const auto now = Platform::Clock::Current().Now();
        // The day number moves on with each reminder, so the three differ. On day 10, i is 11, 12
        // and 13, which picks headers 1, 2 and 3 and messages 3, 4 and 5. As i is positive, the
        // remainders stay inside both arrays.
        const int i = DayOfYear(now) + k + 1;
        notifications.Send({HEADERS[static_cast<size_t>(i % 5)], MESSAGES[static_cast<size_t>(i % 8)],
                            now + Platform::TimeSpan::FromDays(k + 1) + Platform::TimeSpan::FromMinutes(30)},
                           ChannelId);
    }
}

} // namespace Tandorel
