#pragma once

#include "Platform/Json/Record.h"
#include "Platform/Services/Notifications.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform::Local {

struct StoredChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 0;

    static constexpr auto JsonMembers()
    {
        using Json::Field;
        return std::tuple(Field("Id", &StoredChannel::Id), Field("Name", &StoredChannel::Name),
                          Field("Description", &StoredChannel::Description), Field("Importance", &StoredChannel::Importance));
    }
};

struct StoredNotification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
    std::string ChannelId;

    static constexpr auto JsonMembers()
    {
        using Json::Field;
        return std::tuple(Field("Title", &StoredNotification::Title), Field("Text", &StoredNotification::Text),
                          Field("FireTime", &StoredNotification::FireTime), Field("ChannelId", &StoredNotification::ChannelId));
    }
};

// What the local notification service keeps: the channels registered and the notifications
// scheduled, in the order they were sent.
struct NotificationsRecord {
    std::vector<StoredChannel> Channels;
    std::vector<StoredNotification> Scheduled;

    static constexpr auto JsonMembers()
    {
        using Json::Field;
        return std::tuple(Field("Channels", &NotificationsRecord::Channels), Field("Scheduled", &NotificationsRecord::Scheduled));
    }
};

// Local notifications of the desktop, kept in the preference store under
// "services.notifications" where a test or a curious player can read them. Nothing pops up
// while the game runs; at start (Open), the notifications that fell due while the game was
// closed are written to the log, as the device would have shown them, and dropped. A record
// that does not read is kept aside and counts as empty.
class LocalNotifications final : public Notifications {
public:
    static constexpr const char* StoreKey = "services.notifications";

    explicit LocalNotifications(const Permissions& permissions) : permissions(permissions) {}

    // Reads the record and logs and drops what fell due; the game calls it once at start.
    void Open();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

    const NotificationsRecord& Record() const;

private:
    void Save();

    const Permissions& permissions;
    mutable std::optional<NotificationsRecord> record;
};

} // namespace Platform::Local
