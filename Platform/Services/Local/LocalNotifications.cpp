/*
 * Keeps notification channels and scheduled reminders in one stored record, and at start logs and
 * drops the reminders already due. The record is read on first use and then held in memory; each
 * change is made there and the whole record written back by Save. Methods that change it call
 * Record() first, because they then use the optional directly.
 */
#include "Platform/Services/Local/LocalNotifications.h"

#include "Platform/Json/TimeText.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Local/LocalPermissions.h"
#include "Platform/Storage/StoredRecord.h"
#include "Platform/Time/Clock.h"

#include <algorithm>

namespace Platform::Local {

const NotificationsRecord& LocalNotifications::Record() const
{
    if (!record) {
        auto stored = ReadStoredRecord<NotificationsRecord>(PreferenceStore::Current(), StoreKey);
        record = stored ? std::move(*stored) : NotificationsRecord {};
    }
    return *record;
}

// Needs a filled record: dereferencing the empty optional would be undefined.
void LocalNotifications::Save() { WriteStoredRecord(PreferenceStore::Current(), StoreKey, *record); }

void LocalNotifications::Open()
{
    Record();
    const auto& clock = Clock::Current();
    const int64_t now = clock.UtcNow().Ticks();
    // The permission alters only the wording of the log; due reminders are dropped either way.
    const bool allowed = permissions.HasPermission(PostNotificationsPermission);
    // FireTime is a local time of the clock's zone, so it is converted before comparing. In a zone
    // two hours ahead of UTC, 14:00 becomes 12:00 UTC and is due from 12:00 UTC on, that moment
    // included.
    auto due = [&](const StoredNotification& n) { return clock.Zone().ToUtc(n.FireTime).Ticks() <= now; };
    size_t dropped = 0;
    for (const auto& n : record->Scheduled) {
        if (!due(n)) continue;
        ++dropped;
        Log::Info("Reminder due at " + Json::FormatDateTime(n.FireTime, clock.Zone()) + (allowed ? ", shown" : ", not shown (notifications are not allowed)") +
                  " while the game was closed: \"" + n.Title + "\" " + n.Text);
    }
    if (dropped == 0) return;
    // The same test with the same now as in the loop, so exactly the reminders logged are removed.
    std::erase_if(record->Scheduled, due);
    Save();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    Record();
    // Registering a known Id replaces the old entry and moves it to the end, so an Id is not
    // listed twice.
    std::erase_if(record->Channels, [&](const StoredChannel& c) { return c.Id == channel.Id; });
    record->Channels.push_back({channel.Id, channel.Name, channel.Description, channel.Importance});
    Save();
    Log::Info("Notification channel \"" + channel.Id + "\" registered as \"" + channel.Name + "\"");
}

void LocalNotifications::Send(const Notification& notification, const std::string& channelId)
{
    Record();
    // Each call adds an entry; the same notification sent twice is scheduled twice.
    record->Scheduled.push_back({notification.Title, notification.Text, notification.FireTime, channelId});
    Save();
    Log::Info("Reminder scheduled for " + Json::FormatDateTime(notification.FireTime, Clock::Current().Zone()) + ": \"" +
              notification.Title + "\" " + notification.Text);
}

void LocalNotifications::CancelAll()
{
    Record();
    const size_t count = record->Scheduled.size();
    // Only the reminders go; the registered channels stay in the record.
    record->Scheduled.clear();
    Save();
    Log::Info("Reminders cancelled: " + std::to_string(count));
}

} // namespace Platform::Local
