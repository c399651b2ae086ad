#pragma once

#include "Platform/Time/DateTime.h"
#include "Scripts/PersistedData.h"
#include "Scripts/Services/Singleton.h"

#include <array>

namespace Tandorel {

// Reminder notifications: the permission to post them is asked once per player, at the first
// leaving of an end-of-game leaderboard, and three reminders are scheduled then and renewed at
// every start while notifications are allowed. Its failures are dropped without a log.
class NotificationsManager : public Singleton<NotificationsManager> {
public:
    static constexpr std::array<const char*, 5> HEADERS = {
        "Daily brain boost!", "Time for word fun!", "Practice makes perfect.", "New words await!", "Words are waiting!"};
    static constexpr std::array<const char*, 8> MESSAGES = {
        "\U0001F520 Ready to find some new words today?",
        "\U0001F30D Learn a new language word in just a minute!",
        "\U0001F4A1 Discover new words and grow your vocabulary!",
        "\U0001F9E0 Boost your brain \u2014 time for a quick Tandorel!",
        "\U0001F4DA Learn a new word today\u2014your puzzle is waiting!",
        "\U0001F50D Quick break? Solve a Tandorel and learn something new!",
        "\u2642 Find hidden words and unlock new vocabulary!",
        "\U0001F680 Level up your language skills\u2014play now!"};
    static constexpr const char* ChannelId = "channel_id";

    // Once at the end of start-up: with the permission granted, the reminders scheduled before
    // are cancelled and three new ones scheduled from now (when the permission was asked).
    void OnStart(PersistedUserData& userData);
    // Whether the notification permission was asked for this player.
    bool IsPermissionRequested(const PersistedUserData& userData) const { return userData.IsNotificationPersissionRequested2; }
    // Every time the end-of-game leaderboard is left; only the first time does anything: the
    // flag is set (before anything can fail), the event "NotificationPermission" sent, the
    // permission asked for when it is not granted, and three reminders scheduled.
    void OnGameEnd(PersistedUserData& userData);

    // Asks for the permission, unless granted, and registers the reminders' channel with it.
    void RequestAndroidPermissions();
    // Three reminders, one, two and three days and 30 minutes from now, their title and text
    // picked by the day of the year; none unless the permission was asked for this player.
    void ScheduleNotification(const PersistedUserData& userData);
};

} // namespace Tandorel
